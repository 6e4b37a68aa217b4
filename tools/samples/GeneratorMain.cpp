// Makes the sample collection unless the cache already holds it, and prints its folder:
//     talvo-vesk-samples [--tiny] [FOLDER]
#include "samples/SampleCollection.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <string_view>

int main(int count, char** arguments) {
    Samples::SampleSizes sizes = Samples::SampleSizes::Full();
    std::filesystem::path folder;
    // Arguments are read in order, so a later folder replaces an earlier one, and an empty one
    // leaves the default in force.
    for (int index = 1; index < count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--tiny") {
            sizes = Samples::SampleSizes::Tiny();
        } else if (argument == "--help" || argument.starts_with('-')) {
            std::cerr << "Usage: talvo-vesk-samples [--tiny] [FOLDER]\n"
                         "Makes the sample collection in FOLDER (by default in the user's cache) unless it is\n"
                         "there already, then prints the folder.\n";
            return argument == "--help" ? 0 : 2;
        } else {
            folder = argument;
        }
    }
    try {
        if (folder.empty()) folder = Samples::SampleCollection::DefaultFolder();
        const auto start = std::chrono::steady_clock::now();
        // Progress and timing go to the error stream, which leaves the folder as the one line on
        // standard output for a script to capture.
        const bool made = Samples::SampleCollection::Ensure(
            folder, sizes, [](std::string_view line) { std::cerr << "samples: " << line << '\n'; });
        if (made)
            std::cerr << "samples: made in "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
        std::cout << folder.string() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "samples: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

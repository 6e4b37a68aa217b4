#pragma once

#include <string>

namespace App {

// The program ends before it starts: after --help or --version, or on a wrong command line.
struct ProgramExit {
    static constexpr int Success = 0;
    static constexpr int UsageError = 2;

    int code = Success;
    std::string message; // whole lines, each ending in a newline

    // Writes the message, to standard output after success and to standard error otherwise; returns the code.
    int Report() const;
};

} // namespace App

// Serves a sample collection on loopback until interrupted:
//     talvo-vesk-sample-server FOLDER
// Prints "Serving FOLDER at http://127.0.0.1:PORT" once it answers.
#include "samples/SampleServer.h"

#include <csignal>
#include <exception>
#include <iostream>

int main(int count, char** arguments) {
    if (count != 2 || arguments[1][0] == '-') {
        std::cerr << "Usage: talvo-vesk-sample-server FOLDER\n";
        return 2;
    }
    // Waited for rather than handled, so that the server stops cleanly on either.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    try {
        Samples::SampleServer server(arguments[1]);
        server.Start();
        std::cout << "Serving " << arguments[1] << " at " << server.Address() << std::endl;
        int signal = 0;
        sigwait(&stopping, &signal);
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "sample server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

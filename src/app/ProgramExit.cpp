/*
 * Prints the message by its stored length, flushes it and hands back the code.
 */
#include "app/ProgramExit.h"

#include <cstdio>

namespace App {

int ProgramExit::Report() const {
    std::FILE* stream = code == Success ? stdout : stderr;
    std::fwrite(message.data(), 1, message.size(), stream);
    std::fflush(stream);
    return code;
}

} // namespace App

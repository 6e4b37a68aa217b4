#pragma once

#include <string>

namespace Platform {

// The process's media framework, started once, on first use; callable from any thread.
class MediaFramework {
public:
    // Starts it, and makes hardware video decoders, where the machine has any, the first choice. Empty when it
    // started, otherwise why it did not; the answer of the first call stands.
    static const std::string& Start();

    // The name of the sound output to play through: the first of the system's outputs that opens, or else a
    // silent one that keeps time, so that a machine without a sound device still plays at the right speed.
    // Blocks while it tries them, on the first call only: never call it from the main thread.
    static const std::string& SoundOutput();
};

} // namespace Platform

#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// The process's media framework, started once, on first use; callable from any thread.
class MediaFramework {
public:
    // Chooses where the framework keeps its registry of plug-ins: a file in the folder, made when missing. For a
    // new user, whose registry is not made yet, the framework then registers only the plug-ins that play the
    // usual media, in a fifth of a second rather than half a second or more, while a second process
    // writes the whole registry for the next start and the other plug-ins join this run once it has. Call it
    // at the start of the process, before any other thread runs: it sets the framework's environment. Does
    // nothing when the environment names the plug-ins or the registry already.
    static void PrepareStart(const std::filesystem::path& folder);
    // Starts it, and makes hardware video decoders, where the machine has any, the first choice, and the older
    // HTTP library, where installed, the one its HTTP source runs on (see the source file). Empty when it
    // started, otherwise why it did not; the answer of the first call stands.
    static const std::string& Start();
    // Starts it on a thread of its own, then picks the sound output and loads the plug-ins that play a usual
    // video, and returns at once: called as the program starts, so that the framework's first start (which,
    // for a new user, scans all its plug-ins and takes half a second or more) runs beside the window's and the
    // scene's set-up rather than after them, and the first video finds its decoder loaded.
    static void StartSoon();

    // The name of the sound output to play through: the first of the system's outputs that opens, or else a
    // silent one that keeps time, so that a machine without a sound device still plays at the right speed.
    // Blocks while it tries them, on the first call only: never call it from the main thread.
    static const std::string& SoundOutput();
};

} // namespace Platform

#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// A disk that fails writes as real ones do: full (ENOSPC) or mounted read-only (EROFS), the latter even for
// root, whom file modes do not stop. The folder becomes a small memory file system of its own, in a mount
// namespace of a child process, so nothing outside the child sees it.
namespace ConstrainedDisk {

enum class State { Full, ReadOnly };

// The child's exit status when the system gives it no mount namespace, as in a container without the right.
constexpr int Unavailable = 77;

// In a child: mounts the folder afresh, lets `prepare` write what was there before, then fills the disk or makes
// it read-only, and runs `check`, whose result is the child's status (0 for success). Returns that status.
inline int Run(const std::filesystem::path& folder, State state,
               const std::function<void(const std::filesystem::path&)>& prepare, const std::function<int()>& check) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            _exit(Unavailable);
        prepare(folder);
        if (state == State::Full) {
            std::ofstream filler(folder / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        } else if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            _exit(Unavailable);
        }
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace ConstrainedDisk

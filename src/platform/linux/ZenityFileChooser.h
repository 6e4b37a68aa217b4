#pragma once

#include "platform/linux/IFileChooser.h"

#include <string>
#include <vector>

namespace Platform {

// The file chooser of the `zenity` program, for desktops without a portal. The program is found on PATH and
// started directly from an argument list, never through a shell, so no character of a title, folder or
// pattern has any meaning beyond itself. It prints the chosen path and exits 0, or exits 1 when left.
class ZenityFileChooser final : public IFileChooser {
public:
    void Open(GLibWorker& worker, const PickRequest& request, _GCancellable* cancellable, Done done) override;

    // The program's arguments for the request, the program's name first.
    static std::vector<std::string> Arguments(const PickRequest& request);
};

} // namespace Platform

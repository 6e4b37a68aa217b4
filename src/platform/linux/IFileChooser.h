#pragma once

#include "platform/linux/PickRequest.h"

#include <functional>
#include <string>

struct _GCancellable;

namespace Platform {

class GLibWorker;

enum class ChooserOutcome {
    Chosen,      // the user chose a file
    Cancelled,   // the user left without choosing, or the pick was cancelled
    Unavailable, // this kind of chooser is not on the system; another may be
    Failed,      // the chooser is there but broke down
};

struct ChooserResult {
    ChooserOutcome outcome = ChooserOutcome::Cancelled;
    std::string path;   // with Chosen
    std::string reason; // with Unavailable and Failed, for the log
};

// One way to show the system's file chooser. Runs on a GLibWorker's thread: Open returns at once and `done`
// is called once, later, on that thread. Cancelling the cancellable (on that thread) closes the chooser and
// answers Cancelled. The chooser tracks the cancellable with the worker while it is open.
class IFileChooser {
public:
    using Done = std::function<void(ChooserResult)>;

    virtual ~IFileChooser() = default;
    virtual void Open(GLibWorker& worker, const PickRequest& request, _GCancellable* cancellable, Done done) = 0;
};

} // namespace Platform

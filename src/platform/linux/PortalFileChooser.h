#pragma once

#include "platform/linux/IFileChooser.h"

namespace Platform {

// The desktop portal's file chooser (org.freedesktop.portal.FileChooser, OpenFile), reached over the session
// bus. The answer comes as the Response signal of a request object; its path is known before the call, from
// the connection's name and a token of ours, so the signal is subscribed first and cannot be missed. A bus
// without the portal answers Unavailable. Each pick has a connection of its own, made from the session bus
// address in the environment at that moment.
class PortalFileChooser final : public IFileChooser {
public:
    void Open(GLibWorker& worker, const PickRequest& request, _GCancellable* cancellable, Done done) override;
};

} // namespace Platform

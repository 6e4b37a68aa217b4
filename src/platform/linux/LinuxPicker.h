#pragma once

#include "platform/device/IFilePicker.h"
#include "platform/device/IGalleryPicker.h"
#include "platform/linux/PickRequest.h"

#include <memory>

namespace Platform {

class GLibWorker;

// The gallery and file pickers on Linux: the desktop portal's file chooser where the session has one,
// otherwise zenity's. Both run on a GLib worker thread of this object's own, so the frame loop goes on while a
// chooser is open; answers arrive on the main thread through the MainThreadQueue. Once a pick finds no portal,
// later picks go straight to zenity. Main thread only.
class LinuxPicker final : public IGalleryPicker, public IFilePicker {
public:
    LinuxPicker();
    // Closes the choosers still open; their picks never answer.
    ~LinuxPicker() override;
    LinuxPicker(const LinuxPicker&) = delete;
    LinuxPicker& operator=(const LinuxPicker&) = delete;

    // Starts in the user's pictures folder, or videos folder for videos alone, as the XDG user directories
    // name them; the home folder when they name none.
    Future<std::optional<std::string>> PickMedia(MediaKinds kinds, std::string title) override;
    Future<std::optional<std::string>> PickFile(std::vector<std::string> typePatterns) override;

    // What each picker asks of the chooser.
    static PickRequest GalleryRequest(MediaKinds kinds, std::string title, std::filesystem::path startFolder);
    static PickRequest FileRequest(std::vector<std::string> typePatterns);

private:
    struct Choosers;
    using RequestMaker = std::function<PickRequest()>;
    Future<std::optional<std::string>> Pick(RequestMaker makeRequest);

    std::shared_ptr<Choosers> _choosers; // used on the worker thread only
    std::shared_ptr<GLibWorker> _worker; // declared last: stopping it ends the work that uses the above
};

} // namespace Platform

#pragma once

#include "platform/base/Task.h"
#include "platform/base/WorkerThread.h"
#include "platform/device/CameraCapture.h"
#include "platform/render/Texture.h"
#include "platform/xr/ViewerProfile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// How a scan of a viewer's code ended.
enum class ScanOutcome {
    Saved,     // a profile was read
    NoCamera,  // there is no camera, or it would not run
    NoProfile, // the code holds no viewer profile, or its address gave none
    Cancelled, // the wearer cancelled
};

// Reads a viewer profile from the QR code on the viewer: shows what the camera sees, reads codes on a worker,
// and takes the profile from the code's address, directly from its `p` value or from the address it redirects
// to. The first code read ends the scan, whatever it holds. Main thread; the callbacks come on it too.
class ProfileScanner {
public:
    // Bounds on the address's server: a profile is a few hundred bytes.
    static constexpr std::size_t MaxAnswerBytes = 64 * 1024;
    static constexpr int MaxRedirects = 5;

    struct Callbacks {
        // The camera's newest picture, or null when the preview ends.
        std::function<void(std::shared_ptr<Texture>)> preview;
        std::function<void(ScanOutcome, std::optional<ViewerProfile>)> finished;
    };

    explicit ProfileScanner(Callbacks callbacks);
    ~ProfileScanner();
    ProfileScanner(const ProfileScanner&) = delete;
    ProfileScanner& operator=(const ProfileScanner&) = delete;

    // Starts a scan with the installed camera; a scan already running goes on.
    void Start();
    void Cancel();
    bool Running() const { return _running; }

    // A code's text to a profile: an address with `p`, or one that leads to such an address.
    static Task<std::optional<ViewerProfile>> ProfileFromCode(std::string text);

private:
    void Show(std::shared_ptr<const CameraFrame> frame);
    void Decoded(std::optional<std::string> text);
    void Finish(ScanOutcome outcome, std::optional<ViewerProfile> profile);
    Task<> Resolve(std::string text);

    Callbacks _callbacks;
    std::unique_ptr<ICameraStream> _stream;
    std::shared_ptr<Texture> _preview;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::optional<Task<>> _resolving;
    bool _running = false;
    bool _decoding = false; // a picture is on the worker
    bool _found = false;
    WorkerThread _worker{"QR reader"};
};

} // namespace Platform

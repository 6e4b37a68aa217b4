/*
 * Plays a viewer scan from camera picture to stored profile, with no real camera or outside
 * network. A QR code is written as a picture and streamed through GStreamer, the session reads an
 * address from it, and a local server redirects to an address that carries the profile. Scans
 * advance only while the test ticks the scene. The camera and the preference store are installed
 * process-wide by pointer, so they must be uninstalled before they are destroyed.
 */
#include "LocalServer.h"
#include "MainThreadWait.h"
#include "OffscreenContext.h"
#include "TemporaryFolder.h"

#include "platform/device/CameraCapture.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/linux/GStreamerCamera.h"
#include "platform/linux/JsonPreferenceStore.h"
#include "platform/render/SceneRenderer.h"
#include "platform/xr/Viewer.h"
#include "platform/xr/ViewerProfileCodec.h"
#include "platform/xr/ViewerSession.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fmt/format.h>
#include <fstream>
#include <optional>

using namespace Platform;

namespace {

// A viewer unlike the built-in one, so that a change is plain to see.
ViewerProfile ScannedViewer() {
    // Fields not set below stay equal to the built-in profile's.
    ViewerProfile profile = ViewerProfile::BuiltIn();
    profile.maker = "Scanned";
    profile.model = "Viewer";
    profile.interLens = 0.061f;
    profile.distortion = {0.21f, 0.17f};
    profile.alignment = LensAlignment::Centre;
    return profile;
}

// A QR code of the text as a picture file the camera's stand-in streams.
std::filesystem::path WriteCode(const std::filesystem::path& file, const std::string& text) {
    // The margin leaves a light border round the code, which readers need to find it.
    const ZXing::BitMatrix code =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(text, 480, 480);
    std::ofstream out(file, std::ios::binary);
    // A binary PPM: a short text header with size and highest value, then three bytes a pixel, row
    // by row from the top.
    out << "P6\n" << code.width() << " " << code.height() << "\n255\n";
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x) {
            // A set bit is a dark module, so it becomes black.
            const char value = code.get(x, y) ? 0 : static_cast<char>(255);
            out << value << value << value;
        }
    return file;
}

// A viewer session on a real renderer, with its camera standing in as a picture of a code, and the preferences
// in a file.
class ViewerScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(context.Error(), "") << "no offscreen GLES 3 context";
        input.Attach(scene);
        renderer.emplace(scene);
        renderer->SetFramebufferSize(320, 180);
        scene.AddSystem(FramePhase::Draw, [this] { renderer->DrawIfChanged(); });
        scene.CreateObject("Head")->SetTag(Camera::MainCameraTag);
        // The last root is the Head object created just above.
        scene.Roots().back()->AddComponent<Camera>();
        scene.Load();
        // The store must be in place before the session starts, because the session takes its
        // profile from it.
        OpenStore();
        session.emplace(*renderer, input);
        session->Start();
        notice = Viewer::Notices().Add([this](ViewerNotice value) { notices.push_back(value); });
        // One request a connection, so that the server stops at once at the end.
        server.set_keep_alive_max_count(1);
        // Two redirects lead from /short through /go/on to /viewer. The profile sits in the query
        // of the last address, not in the page, so the session has to look at where it was led.
        server.Get("/short",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/go/on"); });
        server.Get("/go/on", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/viewer?p=" + ViewerProfileCodec::EncodeText(ScannedViewer()));
        });
        server.Get("/viewer", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>a viewer</html>", "text/html");
        });
        server.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a viewer", "text/plain");
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed first. The session goes before the
        // renderer it refers to, and the preferences are uninstalled last, while the store still
        // exists.
        Viewer::Notices().Remove(notice);
        CameraCapture::Install(nullptr);
        session.reset();
        renderer.reset();
        Preferences::Install(nullptr);
    }

    void OpenStore() {
        // The old store is uninstalled before it is destroyed, so the installed pointer never
        // dangles. The new one then knows only what the file holds, as after a restart.
        Preferences::Install(nullptr);
        store.reset();
        store = std::make_unique<JsonPreferenceStore>(folder.Path() / "preferences.json", clock);
        Preferences::Install(store.get());
    }
    void UseCamera(const std::string& code) {
        const auto picture = WriteCode(folder.Path() / "code.ppm", code);
        // pnmdec decodes the picture and imagefreeze repeats it without end, so the scan sees a
        // steady stream of one frame.
        camera.emplace(fmt::format("filesrc location={} ! pnmdec ! imagefreeze", picture.string()));
        CameraCapture::Install(&*camera);
    }
    std::string Address(const char* path) const { return fmt::format("http://127.0.0.1:{}{}", local.Port(), path); }
    // Runs frames until the scan has ended; true when it ended in time.
    bool ScanToTheEnd() {
        session->Scan();
        return PumpUntil([this] {
            // The clock moves only here, by a sixtieth of a second a frame, so scene time follows
            // the number of ticks and not real time.
            clock.Advance(1.0 / 60);
            scene.Tick();
            return !session->Scanning();
        });
    }

    OffscreenContext context{320, 180};
    TemporaryFolder folder;
    ManualClock clock;
    Scene scene{clock};
    Input input;
    std::optional<SceneRenderer> renderer;
    std::unique_ptr<JsonPreferenceStore> store;
    std::optional<GStreamerCamera> camera;
    std::optional<ViewerSession> session;
    std::vector<ViewerNotice> notices;
    // The handle that Add returned, needed to remove the listener.
    int notice = 0;
    httplib::Server server;
    // Declared after the server it refers to, and therefore destroyed before it.
    Testing::LocalServer local{server};
};

TEST_F(ViewerScanTest, ACodeSeenByTheCameraChangesTheProfileForThisRunAndTheNext) {
    UseCamera(Address("/short"));
    ASSERT_TRUE(ScanToTheEnd());
    EXPECT_EQ(notices, std::vector{ViewerNotice::ProfileSaved});
    ASSERT_TRUE(session->NewProfileAvailable());
    EXPECT_EQ(session->Profile(), ViewerProfile::BuiltIn()) << "until reloaded";
    // Taken before the reload, while the layout still follows the built-in lenses, to compare with
    // afterwards.
    const float builtInLens = session->Layout()->View(Eye::Right).lensCentre.x;
    const float builtInBend = session->Layout()->Lens().DistortRadius(0.5f);
    session->ReloadProfile();
    EXPECT_FALSE(session->NewProfileAvailable());
    EXPECT_EQ(session->Profile(), ScannedViewer());
    EXPECT_NE(session->Layout()->View(Eye::Right).lensCentre.x, builtInLens) << "the eyes follow the new lenses";
    const float scannedBend = session->Layout()->Lens().DistortRadius(0.5f);
    EXPECT_NE(scannedBend, builtInBend) << "the distortion follows the new lenses";

    // The next run finds the profile on disk, and its viewer draws through the scanned lenses from the start.
    session.reset();
    OpenStore();
    EXPECT_EQ(ViewerSession::StoredProfile(), ScannedViewer());
    session.emplace(*renderer, input);
    session->Start();
    EXPECT_EQ(session->Profile(), ScannedViewer());
    // Exact equality holds only if the distortion comes through the file unchanged.
    EXPECT_EQ(session->Layout()->Lens().DistortRadius(0.5f), scannedBend);
}

TEST_F(ViewerScanTest, ACodeWithoutAProfileOrNoCameraKeepsTheOldProfileWithANotice) {
    // The stored profile differs from the built-in one, so a failed scan that fell back to the
    // default would show at the end.
    Preferences::Store().SetString(Viewer::ProfileKey, ViewerProfileCodec::EncodeText(ScannedViewer()));
    session->ReloadProfile();

    UseCamera(Address("/elsewhere"));
    ASSERT_TRUE(ScanToTheEnd());
    UseCamera("just some words");
    ASSERT_TRUE(ScanToTheEnd());
    CameraCapture::Install(nullptr);
    ASSERT_TRUE(ScanToTheEnd());
    // A camera is installed this time, but its pipeline cannot open the file. That counts as
    // NoCamera, like having none.
    camera.emplace("filesrc location=/nonexistent/file ! pnmdec ! imagefreeze");
    CameraCapture::Install(&*camera);
    ASSERT_TRUE(ScanToTheEnd());
    // One notice for each scan, in order: a page without a profile, a code that is no address, no
    // camera, and a camera that fails.
    EXPECT_EQ(notices, (std::vector{ViewerNotice::NoProfile, ViewerNotice::NoProfile, ViewerNotice::NoCamera,
                                    ViewerNotice::NoCamera}));
    EXPECT_FALSE(session->NewProfileAvailable());
    EXPECT_EQ(ViewerSession::StoredProfile(), ScannedViewer());
}

} // namespace

/*
 * Checks how the service picks files and how it reads them. For picks, HeldPickers lets a test
 * look at the pending future, then answer or fail it and see the result at once. For reading,
 * picture and video files are written to a temporary folder and the main thread is pumped until
 * the futures are done.
 */
#include "core/services/NativeMediaService.h"
#include "platform/base/Log.h"
#include "platform/device/PickerError.h"

#include "MainThreadWait.h"
#include "PictureFixtures.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using Vesk::Services::NativeMediaService;
using Vesk::Services::VideoDimensions;

// GLib never frees its first block of quark names, made while the library loads, once GStreamer's many quarks
// outgrow it; that is by design, so the leak check leaves allocations made at library load alone. Telling
// them apart takes the full stack of each allocation, through libraries built without frame pointers.
// The GL tests of this program load SDL's GL driver once and never unload it, as the render tests do.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dl_init\nleak:libSDL2\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

namespace {

using Choice = std::optional<std::string>;

// Pickers that keep the request and answer when the test says.
class HeldPickers : public IGalleryPicker, public IFilePicker {
public:
    // Records what was asked and hands out the unfinished future of answer, so the pick stays
    // pending until the test completes or fails that promise.
    Future<Choice> PickMedia(MediaKinds kinds, std::string title) override {
        askedKinds = kinds;
        askedTitle = std::move(title);
        return answer.GetFuture();
    }
    Future<Choice> PickFile(std::vector<std::string> typePatterns) override {
        askedTypes = std::move(typePatterns);
        return answer.GetFuture();
    }

    // Shared by both pickers, so one object can serve as gallery and file picker and a test
    // answers either in the same way.
    Promise<Choice> answer;
    // Empty until asked, as are the two below, which tells a picker that was never called from one
    // called with an empty title.
    std::optional<MediaKinds> askedKinds;
    std::optional<std::string> askedTitle;
    std::optional<std::vector<std::string>> askedTypes;
};

class LogLines {
public:
    LogLines() : _scope([this](LogLevel, std::string_view line) { lines.emplace_back(line); }) {}
    // Declared before _scope, so that the vector exists before the listener can write to it and
    // outlives it.
    std::vector<std::string> lines;

private:
    Log::ListenerScope _scope;
};

enum class Picker { Gallery, Files };

TEST(NativeMediaService, PicksAnswerWithThePathOrNothing) {
    const struct {
        Picker picker;
        Choice answer;
        Choice result;
        std::vector<std::string> log;
    } cases[] = {
        {Picker::Gallery,
         "/home/ana/Pictures/IMG 1.jpg",
         "/home/ana/Pictures/IMG 1.jpg",
         {"[NativeMediaService] PickFromGallery", "[NativeMediaService] File selected: /home/ana/Pictures/IMG 1.jpg"}},
        {Picker::Gallery,
         std::nullopt,
         std::nullopt,
         {"[NativeMediaService] PickFromGallery", "[NativeMediaService] Operation cancelled"}},
        {Picker::Files,
         "",
         std::nullopt,
         {"[NativeMediaService] PickFromFiles", "[NativeMediaService] Operation cancelled"}},
        {Picker::Files,
         "/tmp/a.mkv",
         "/tmp/a.mkv",
         {"[NativeMediaService] PickFromFiles", "[NativeMediaService] File selected: /tmp/a.mkv"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.log.back());
        HeldPickers pickers;
        NativeMediaService service(pickers, pickers);
        LogLines log;
        auto pick = testCase.picker == Picker::Gallery ? service.PickFromGallery() : service.PickFromFiles();
        EXPECT_FALSE(pick.Done()); // pending while the picker is open
        // Only the opening line so far; the outcome is logged when the answer arrives.
        EXPECT_EQ(log.lines.size(), 1u);
        pickers.answer.Complete(testCase.answer);
        // Nothing is pumped in between: the service finishes its pick inside Complete.
        ASSERT_TRUE(pick.Done());
        // An empty path counts as cancelled just as no path does, so the empty answer comes out as
        // nullopt.
        EXPECT_EQ(pick.Result(), testCase.result);
        EXPECT_EQ(log.lines, testCase.log);
    }
}

TEST(NativeMediaService, AsksTheGalleryForPhotosAndVideosAndTheFilesForTheirTypes) {
    HeldPickers pickers;
    NativeMediaService service(pickers, pickers);
    auto gallery = service.PickFromGallery();
    auto files = service.PickFromFiles();
    EXPECT_EQ(pickers.askedKinds, MediaKinds::Image | MediaKinds::Video);
    EXPECT_EQ(pickers.askedTitle, "");
    EXPECT_EQ(pickers.askedTypes, (std::vector<std::string>{"image/*", "video/*"}));
}

TEST(NativeMediaService, APickerThatFailsFailsThePick) {
    HeldPickers pickers;
    NativeMediaService service(pickers, pickers);
    auto pick = service.PickFromGallery();
    // The picker's exception travels through the service's future and is thrown by Result(), so a
    // caller can tell a failure from a cancelled pick, which gives nullopt.
    pickers.answer.Fail(std::make_exception_ptr(PickerError("no chooser")));
    ASSERT_TRUE(pick.Done());
    EXPECT_THROW(pick.Result(), PickerError);
}

TEST(NativeMediaService, CorrectsTheFrameSizeForRotatedVideos) {
    // 90 and 270 swap the sides: 1920 by 1080 is shown as 1080 by 1920. 0, 180 and -90 keep them.
    // One side of zero or less makes the whole size 0 by 0, so the intact 1920 of 1920 by 0 is not
    // kept.
    const struct {
        VideoProperties properties;
        VideoDimensions shown;
    } cases[] = {
        {{1920, 1080, 90}, {1080, 1920}},  {{1920, 1080, 270}, {1080, 1920}}, {{1920, 1080, 180}, {1920, 1080}},
        {{1920, 1080, -90}, {1920, 1080}}, {{1920, 1080, 0}, {1920, 1080}},   {{1920, 0, 90}, {0, 0}},
        {{-4, 1080, 0}, {0, 0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.properties.rotationDegrees);
        EXPECT_EQ(NativeMediaService::CorrectedDimensions(testCase.properties), testCase.shown);
    }
}

TEST(NativeMediaService, AnswersAtOnceForAPathWithNoFile) {
    auto image = NativeMediaService::LoadImage("/nowhere/photo.jpg", 4096);
    auto video = NativeMediaService::GetCorrectedVideoDimensions("/nowhere/clip.mp4");
    // Done without pumping: a missing file is answered before the call returns, so a caller may
    // find the future finished already.
    ASSERT_TRUE(image.Done() && video.Done());
    EXPECT_FALSE(image.Result().has_value());
    EXPECT_EQ(video.Result(), VideoDimensions{});
}

TEST(NativeMediaService, LoadsPicturesAndGivesNothingForWhatIsNone) {
    TemporaryFolder folder;
    TemporaryFolder::WriteFile(folder / "photo.png", PictureFixtures::EncodeHalves(80, 40, "png"));
    // A picture's name over plain text: the name alone does not make it an image, and the result
    // is empty, not an exception.
    TemporaryFolder::WriteFile(folder / "notes.png", "words");
    auto photo = NativeMediaService::LoadImage((folder / "photo.png").string(), 40);
    auto notes = NativeMediaService::LoadImage((folder / "notes.png").string(), 40);
    // Loading ends while the main thread is pumped; the wait also keeps the folder in place until
    // both files are dealt with.
    ASSERT_TRUE(PumpUntil([&] { return photo.Done() && notes.Done(); }));
    const auto image = photo.Result();
    ASSERT_TRUE(image.has_value());
    // 80 by 40 is halved to fit the limit of 40, which keeps its shape.
    EXPECT_EQ(image->Width(), 40);
    EXPECT_EQ(image->Height(), 20);
    EXPECT_FALSE(notes.Result().has_value());
}

TEST(NativeMediaService, ReadsTheShownSizeOfAVideoFile) {
    TemporaryFolder folder;
    VideoFixtures::MakeVideo(folder / "portrait.mov", 64, 48, 3);
    VideoFixtures::SetRotation(folder / "portrait.mov", 90);
    TemporaryFolder::WriteFile(folder / "notes.mp4", "words");
    auto portrait = NativeMediaService::GetCorrectedVideoDimensions((folder / "portrait.mov").string());
    auto notes = NativeMediaService::GetCorrectedVideoDimensions((folder / "notes.mp4").string());
    ASSERT_TRUE(PumpUntil([&] { return portrait.Done() && notes.Done(); }));
    // Made as 64 by 48; the rotation of 90 degrees set in the file swaps the sides.
    EXPECT_EQ(portrait.Result(), (VideoDimensions{48, 64}));
    // A file that is no video gives the same default size as a missing one.
    EXPECT_EQ(notes.Result(), VideoDimensions{});
}

} // namespace

/*
 * Opens pictures in the photo player of the playback scene and compares the events it sends with
 * those expected. An open only starts a load; frames then have to run before the result arrives,
 * so each case opens, waits or closes, and afterwards reads the collected reports. Reports are
 * cleared between cases because the same player serves them all.
 */
#include "LogRecorder.h"
#include "PlaybackScene.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using MultiMediaPlayer::Error;
using MultiMediaPlayer::MultiPlayerEventType;

namespace {

class PhotoPlayerTest : public PlaybackScene {
protected:
    void SetUp() override {
        PlaybackScene::SetUp();
        // The size is read while the event is being handled, so "ResolutionChanged None 30x20"
        // also proves that the player knew its new size before it told anyone.
        photoPlayer->OnPlayerEvent.Add([this](MultiPlayerEventType type, Error error) {
            reports.push_back(std::string(EnumName(type)) + " " + std::string(EnumName(error)) + " " +
                              std::to_string(photoPlayer->GetVideoWidth()) + "x" +
                              std::to_string(photoPlayer->GetVideoHeight()));
        });
    }
    // Returns whether the open was accepted, not whether the picture loaded. The error has to stay
    // None even for a refused path.
    bool Open(const std::string& path) {
        Error error = Error::None;
        const bool opened = photoPlayer->TryToOpenVideoFromFile(path, error, false);
        EXPECT_EQ(error, Error::None);
        return opened;
    }

    std::vector<std::string> reports;
};

TEST_F(PhotoPlayerTest, OnlyTheLastOpenIsLoadedAndACloseAbandonsTheLoad) {
    const std::string first = Picture("first.png", 30, 20);
    const std::string second = Picture("second.png", 12, 6);
    struct Case {
        const char* name;
        std::vector<std::string> opens;
        bool closeAtOnce;
        std::vector<std::string> reported;
    };
    // The second case puts the scheme in capitals by replacing its first four letters. In the
    // third, the file opened first must leave no report, even if it is ready before the served
    // one.
    const Case cases[] = {
        {"a file", {first}, false, {"ResolutionChanged None 30x20", "FirstFrameReady None 30x20"}},
        {"a URL in capitals",
         {"HTTP" + Served("second.png").substr(4)},
         false,
         {"ResolutionChanged None 12x6", "FirstFrameReady None 12x6"}},
        {"two opens",
         {first, Served("second.png")},
         false,
         {"ResolutionChanged None 12x6", "FirstFrameReady None 12x6"}},
        {"an open closed at once", {Served("first.png")}, true, {}},
    };
    for (const Case& load : cases) {
        SCOPED_TRACE(load.name);
        reports.clear();
        for (const auto& path : load.opens) ASSERT_TRUE(Open(path));
        EXPECT_FALSE(photoPlayer->IsPlaying());
        EXPECT_TRUE(photoPlayer->IsBuffering());
        if (load.closeAtOnce) {
            photoPlayer->CloseVideo();
            // Half a second of frames gives an abandoned load time to report, which it must not
            // do.
            FramesFor(500ms);
        } else {
            ASSERT_TRUE(FramesUntil([&] { return reports.size() >= 2; }, 10s));
            // Two reports are expected; the extra frames would bring out a third that came late.
            FramesFor(200ms);
            EXPECT_TRUE(photoPlayer->IsPlaying());
        }
        EXPECT_EQ(reports, load.reported);
        EXPECT_EQ(static_cast<bool>(photoPlayer->MediaTexture()), !load.closeAtOnce);
    }
    {
        // A picture behind a user name and password loads, and the password stays out of the log.
        LogRecorder log;
        reports.clear();
        ASSERT_TRUE(Open("http://viewer:hush-word@" + Served("second.png").substr(std::string("http://").size())));
        ASSERT_TRUE(FramesUntil([&] { return reports.size() >= 2; }, 10s));
        // Without this line in the log, the missing password below would prove nothing.
        EXPECT_TRUE(log.Contains("[PhotoPlayer] LoadImage: "));
        EXPECT_FALSE(log.Contains("hush-word"));
    }
    reports.clear();
    // The picture loaded just before must not survive the refused open, as the missing texture
    // below shows.
    EXPECT_FALSE(Open("")) << "an empty path is refused at once";
    photoPlayer->Pause();
    EXPECT_FALSE(photoPlayer->MediaTexture());
    EXPECT_TRUE(reports.empty());
}

} // namespace

/*
 * Drives the seek bar and its relatives with a simulated mouse or gaze in a scene stepped by hand,
 * and reads back values, labels, colours and recorded seek events. Playback is faked by writing
 * the player's fields, which the components pick up on the next step. The bar under test is 400
 * units wide from x = 0, so a mouse x divided by 400 is the progress it points at. The main path
 * is press, drag, release: the bar leaves playback, sends one seek, then stays frozen until the
 * player has caught up.
 */
#include "PlayerViewsScene.h"

#include "media/TimeUtil.h"
#include "views/timeline/GazableSlider.h"
#include "views/timeline/InertialSlider.h"
#include "views/timeline/Timeline.h"
#include "views/timeline/TimelineScaleUI.h"
#include "views/timeline/VideoFrame.h"

#include <fmt/format.h>

using namespace Platform;

namespace {

// A left-to-right slider over the whole of its object, with a handle of `handleWidth`.
template <class T> T& MakeSlider(Image& bar, float handleWidth = 0) {
    // Stretched over the bar, so that the handle's anchors measure progress along the bar's whole
    // width.
    RectTransform& area = UiBuilder::CreateStretched(bar.Object(), "Handle Area");
    RectTransform& handle = UiBuilder::CreateRect(area.Object(), "Handle");
    // Pinned to the left edge and spanning the full height, which is why the size below adds a
    // width but no height.
    handle.SetAnchors({0, 0}, {0, 1});
    handle.SetSizeDelta({handleWidth, 0});
    auto slider = bar.Object().AddComponent<T>();
    // The builder returns a reference while the slider wants a shared pointer, hence the detour
    // through shared_from_this. The cast holds because the object is known to be a RectTransform.
    slider->SetHandleRect(std::static_pointer_cast<RectTransform>(handle.shared_from_this()));
    return *slider;
}

} // namespace

// A seek bar with its label, fill and preview, on a ten-minute medium that is playing at 0.2 when
// each test begins.
class SeekBarTest : public PlayerViewsScene {
protected:
    void SetUp() override {
        PlayerViewsScene::SetUp();
        Image& bar = AddImage(*root, "Seek Bar", {0, 100, 400, 40});
        timeline = &MakeSlider<Timeline>(bar);
        panel = bar.Object().AddComponent<PlayerPanel>();
        timeline->playerPanel = panel;
        label = &AddText(*root, "Time");
        timeline->timeLabel = RefTo(*label);
        fill = &AddImage(*root, "Played", {0, 200, 400, 4});
        fill->SetFill(ImageFill::Horizontal);
        timeline->fill = RefTo(*fill);
        auto previewObject = root->AddChild("Preview");
        preview = previewObject->AddComponent<VideoFrame>();
        previewText = &AddText(*previewObject, "Preview Time");
        preview->timeText = RefTo(*previewText);
        timeline->videoFrame = preview;
        // Each seek event is kept as text with three decimals, in order of arrival, so tests can
        // check both how many came and what they carried.
        seeks = &Record<Vesk::Events::SeekTo>([](const auto& seek) { return fmt::format("{:.3f}", seek.time); });

        // A 10-minute medium, a fifth of the way through.
        player->SetMedia(Medium(Vesk::Data::MediaType::Video, {"720p"}), true);
        player->IsPlayable = true;
        player->IsPlaying = true;
        player->DurationMs = 600'000;
        // Needs DurationMs set first, because the current time is worked out from it.
        Playback(0.2f);
        scene.Load();
        Step();
    }
    // Moves progress and time together, as a real player would: 0.2 of 600,000 ms is 120,000 ms,
    // shown as 02:00. Components see it on the next step.
    void Playback(float progress) {
        player->PlaybackProgress = progress;
        player->CurrentTimeMs = progress * player->DurationMs;
    }

    // The raw pointers refer to components that their scene objects keep alive.
    Timeline* timeline = nullptr;
    std::shared_ptr<PlayerPanel> panel;
    Text* label = nullptr;
    Image* fill = nullptr;
    std::shared_ptr<VideoFrame> preview;
    Text* previewText = nullptr;
    std::vector<std::string>* seeks = nullptr;
};

TEST_F(SeekBarTest, TheBarFollowsPlaybackThenPreviewsWhileHeldAndSeeksAtTheRelease) {
    EXPECT_FLOAT_EQ(timeline->Value(), 0.2f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2f);
    EXPECT_EQ(label->GetText(), "02:00/10:00");

    MouseTo({200, 120});
    MousePress();
    EXPECT_TRUE(timeline->IsDragging());
    EXPECT_EQ(timeline->HandleRect()->GetTransform().LocalScale(), Vec3(1.5f));
    MouseTo({300, 120});
    // Playback moves on while the handle is held, to tell apart what follows the finger (the
    // handle at 300 / 400 and the preview at 0.75 × 600 s = 07:30) from what follows the player
    // (the fill).
    Playback(0.25f);
    Step();
    EXPECT_NEAR(timeline->Value(), 0.75f, 0.005f) << "the handle follows the finger";
    EXPECT_EQ(previewText->GetText(), "07:30") << "the preview shows the handle's place";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f) << "the fill still shows the playback";
    EXPECT_TRUE(seeks->empty());

    MouseRelease();
    ASSERT_EQ(seeks->size(), 1u);
    // Compared with the bar's own value because the drag is only promised to land within 0.005 of
    // 0.75.
    EXPECT_EQ(seeks->front(), fmt::format("{:.3f}", timeline->Value()));
    EXPECT_NEAR(timeline->Value(), 0.75f, 0.005f);
    EXPECT_EQ(timeline->HandleRect()->GetTransform().LocalScale(), Vec3(1));

    // Frozen where it was dropped while the seek is under way: for half a second, and until the player plays.
    player->IsPlaying = false;
    Playback(0.25f);
    // Twice the half second has passed, yet the player neither plays nor stands at 0.75, so the
    // freeze must hold.
    StepSeconds(1);
    EXPECT_TRUE(timeline->IsFrozen());
    EXPECT_NEAR(timeline->Value(), 0.75f, 0.005f);
    EXPECT_EQ(previewText->GetText(), "07:30");
    EXPECT_EQ(label->GetText(), "02:30/10:00") << "the label stopped with the bar";
    player->IsPlaying = true;
    Playback(0.76f);
    // The end of the freeze is checked after one frame and the new value after a second one, as
    // the frame that frees the bar need not move it yet. 0.76 × 600 s is 456 s, or 07:36.
    Step();
    EXPECT_FALSE(timeline->IsFrozen());
    Step();
    EXPECT_FLOAT_EQ(timeline->Value(), 0.76f);
    EXPECT_EQ(label->GetText(), "07:36/10:00");
}

TEST_F(SeekBarTest, AReleaseStaysFrozenForHalfASecondEvenWhenPlaybackGoesOn) {
    MouseTo({100, 120});
    MousePress();
    MouseRelease();
    // The player goes on playing throughout, so only the half second counts: still frozen at 0.4
    // s, free at 0.6 s. The bar then falls back to 0.2, since this test never moves the playback
    // to the place sought.
    StepSeconds(0.4);
    EXPECT_TRUE(timeline->IsFrozen());
    EXPECT_NEAR(timeline->Value(), 0.25f, 0.005f);
    StepSeconds(0.2);
    EXPECT_FALSE(timeline->IsFrozen());
    Step();
    EXPECT_FLOAT_EQ(timeline->Value(), 0.2f);
}

TEST_F(SeekBarTest, APausedPlayerEndsTheFreezeOnceItShowsThePlaceDroppedOn) {
    player->IsPlaying = false;
    MouseTo({300, 120});
    MousePress();
    MouseRelease();
    // Kept exactly as dropped and fed back below, so that the match between player and bar does
    // not hang on rounding.
    const float dropped = timeline->Value();
    StepSeconds(1);
    EXPECT_TRUE(timeline->IsFrozen()) << "the seek has not landed yet";
    EXPECT_EQ(label->GetText(), "02:00/10:00");
    Playback(dropped);
    Step();
    EXPECT_FALSE(timeline->IsFrozen()) << "paused at the place dropped on: nothing plays on to wait for";
    Step();
    // No fixed text here: a drop may be off by 0.005, which is 3 seconds of a ten-minute medium.
    EXPECT_EQ(label->GetText(), player->FormattedTime());
    EXPECT_FLOAT_EQ(fill->FillAmount(), dropped);
}

TEST_F(SeekBarTest, DisablingEndsADragButNotAFreeze) {
    MouseTo({100, 120});
    MousePress();
    // Disabled with the button still down, which must not leave the bar stuck in a drag.
    timeline->SetEnabled(false);
    EXPECT_FALSE(timeline->IsDragging());
    timeline->SetEnabled(true);
    MouseRelease();
    EXPECT_TRUE(timeline->IsFrozen());
    // No time is stepped from here on, so the half second cannot run out and the freeze can be
    // lost only by the disabling itself.
    timeline->SetEnabled(false);
    timeline->SetEnabled(true);
    EXPECT_TRUE(timeline->IsFrozen());
}

TEST_F(SeekBarTest, PanelSeeksPassValuesOnUnchanged) {
    // The panel does not clamp: values below 0 and above 1 reach the event as they were given.
    for (float value : {-0.5f, 0.0f, 1.0f, 1.5f}) panel->Seek(value);
    EXPECT_EQ(*seeks, (std::vector<std::string>{"-0.500", "0.000", "1.000", "1.500"}));
}

TEST(SeekPreviewTime, TheTimeIsTheWholeSecondsAtTheProgress) {
    EXPECT_EQ(VideoFrame::FormattedTimeOnProgress(0.25f, 240'000), "01:00");
    EXPECT_EQ(VideoFrame::FormattedTimeOnProgress(0.5f, 600'000), "05:00");
    EXPECT_EQ(VideoFrame::FormattedTimeOnProgress(0.999f, 1'000), "00:00") << "truncated";
    // NaN and infinity have no whole number of seconds, and converting them to an integer is
    // undefined in C++, so they come out as zero.
    EXPECT_EQ(VideoFrame::FormattedTimeOnProgress(0.5f, std::nanf("")), "00:00");
    EXPECT_EQ(VideoFrame::FormattedTimeOnProgress(std::numeric_limits<float>::infinity(), 1'000), "00:00");
    EXPECT_EQ(VideoFrame::FormattedTimeOnProgress(1, std::numeric_limits<float>::max()),
              TimeUtil::FormatTime(2147483647))
        << "a time beyond any clock is bounded, not undefined";
}

TEST_F(PlayerViewsScene, TheSeekPreviewIsBlackUnderItsSpinnerUntilItHasAFrame) {
    auto object = root->AddChild("Preview");
    auto preview = object->AddComponent<VideoFrame>();
    Image& picture = AddImage(*object, "Picture", {0, 0, 160, 90});
    auto spinner = root->AddChild("Spinner");
    preview->imagePreview1 = RefTo(picture);
    preview->loader = spinner;
    scene.Load();
    Step();
    EXPECT_EQ(picture.GetColour(), Colour(0, 0, 0, 1));
    EXPECT_TRUE(spinner->ActiveSelf());
    // A texture with no rectangle is enough to count as a frame. White then lets the picture show
    // in its own colours.
    picture.SetSprite({std::make_shared<Texture>(4, 4, TextureFormat::Rgba8), {}});
    Step();
    EXPECT_EQ(picture.GetColour(), Colour(1, 1, 1, 1));
    EXPECT_FALSE(spinner->ActiveSelf());
}

TEST_F(PlayerViewsScene, AHoveredBarGrowsFromItsFixedHeightsEachTime) {
    Image& bar = AddImage(*root, "Bar", {0, 100, 400, 40});
    RectTransform& track = UiBuilder::CreateRect(bar.Object(), "Track");
    auto grow = bar.Object().AddComponent<TimelineScaleUI>();
    grow->timeline = RefTo(track);
    scene.Load();
    Step();
    EXPECT_FLOAT_EQ(track.Size().y, 5);
    MouseTo({200, 120});
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(track.Size().y, 10);
    MouseTo({200, 300});
    // Half of the third of a second that the change takes. The bounds around the midpoint of 7.5
    // leave room for easing.
    StepSeconds(1.0 / 6);
    EXPECT_GT(track.Size().y, 6);
    EXPECT_LT(track.Size().y, 9);
    // Back over it half-way through shrinking: it starts again from the small height.
    MouseTo({200, 120});
    // Growth restarts from 5 and does not go on from the height reached. The margin of half a unit
    // allows for a frame passing during the mouse move.
    EXPECT_LT(track.Size().y, 5.5f);
    StepSeconds(1.0 / 3 + 1.0 / 60);
    EXPECT_FLOAT_EQ(track.Size().y, 10);
}

TEST_F(PlayerViewsScene, AnInertialSliderGlidesToItsValueInOneOverItsSpeedSeconds) {
    Image& bar = AddImage(*root, "Bar", {0, 100, 400, 40});
    auto& slider = MakeSlider<InertialSlider>(bar);
    std::vector<float> told;
    slider.onValueChanged.Add([&told](float value) { told.push_back(value); });
    scene.Load();
    Step();
    slider.SetValue(1);
    // Read before any step: the target changes at once while the value has yet to move.
    EXPECT_FLOAT_EQ(slider.Value(), 0) << "the glide starts where the value stood";
    EXPECT_FLOAT_EQ(slider.TargetValue(), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(slider.Value(), 0.5f, 0.02f);
    // Together with the half second above this makes 1.05 s, just past the one second that a speed
    // of 1 takes.
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_GT(told.size(), 20u) << "each step is told";

    slider.DecreaseValue();
    // The step down is only 0.05, but a glide lasts the same time whatever its distance, so a full
    // second has to pass.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(slider.Value(), 0.95f);

    // Inactive or without speed it jumps.
    slider.animationSpeed = 0;
    slider.SetValueWithoutCallback(0.1f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f);
    slider.animationSpeed = 1;
    bar.Object().SetActive(false);
    slider.SetValue(0.9f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
}

class GazeTest : public PlayerViewsScene {
protected:
    // A gaze that moves along the 400-unit bar at `widthsPerSecond`, starting at its left quarter.
    std::string TagsAfterGazeAt(float widthsPerSecond) {
        Image& bar = AddImage(*root, "Bar", {0, 100, 400, 40});
        auto child = AddImage(bar.Object(), "Handle", {0, 0, 10, 10}).Object().shared_from_this();
        auto slider = bar.Object().AddComponent<GazableSlider>();
        slider->targetRect = bar.Object().GetComponentShared<RectTransform>();
        float along = 100;
        // Called anew for each reading, so it captures `along` by reference and reports where the
        // loop below has moved it. The 20 is half the bar's height.
        slider->gazePoint = [&bar, &along]() -> std::optional<Vec3> {
            return bar.GetTransform().TransformPoint({along, 20, 0});
        };
        scene.Load();
        MouseTo({200, 120});
        for (int frame = 0; frame < 30; ++frame) {
            // At sixty frames a second, 0.04 widths a second is 400 × 0.04 / 60 = 0.27 units a
            // frame. Thirty frames take the gaze from 100 to 108, a hover value of 0.27, although
            // the mouse rests at 0.5.
            along += 400 * widthsPerSecond / 60;
            Step();
        }
        EXPECT_TRUE(slider->IsInFocus());
        EXPECT_NEAR(slider->HoverValue(), along / 400, 0.01f);
        return bar.Object().Tag() + " " + child->Tag();
    }
};

// Together with the test at 0.06 this pins the limit between slow and fast somewhere from 0.04 to
// 0.06 widths a second. The tag must reach the child as well as the bar.
TEST_F(GazeTest, ASlowGazeMarksTheBarAndItsChildrenSelectable) {
    EXPECT_EQ(TagsAfterGazeAt(0.04f), "SelectableByView SelectableByView");
}

TEST_F(GazeTest, AFastGazeMarksThemPlain) { EXPECT_EQ(TagsAfterGazeAt(0.06f), "Untagged Untagged"); }

TEST_F(PlayerViewsScene, TheMouseHoverIsClampedToTheBar) {
    Image& bar = AddImage(*root, "Bar", {0, 100, 400, 40});
    // No `gazePoint` is given here, so the hover follows the mouse: 100 / 400 = 0.25.
    auto slider = bar.Object().AddComponent<GazableSlider>();
    slider->targetRect = bar.Object().GetComponentShared<RectTransform>();
    scene.Load();
    MouseTo({100, 120});
    Step();
    EXPECT_FLOAT_EQ(slider->HoverValue(), 0.25f);
    EXPECT_EQ(bar.Object().Tag(), "Untagged") << "the mouse leaves the tag alone";
    MouseTo({399, 120});
    EXPECT_NEAR(slider->HoverValue(), 1, 0.01f);
    MouseTo({200, 300});
    EXPECT_FALSE(slider->IsInFocus());
}

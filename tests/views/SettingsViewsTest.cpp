/*
 * Drives the settings controls as a user would and checks that control and model agree in both
 * directions. A click goes through a button or toggle to its view and ends in a model of the root
 * context; the model's change comes back as a selected mark, a toggle state or a glyph. The models
 * outlive a single test, so the fixture puts them back to known values before each one. A test
 * that needs another starting state sets it before the scene loads, so the first display has to
 * come from the model.
 */
#include "LogRecorder.h"
#include "ViewsScene.h"

#include "platform/ui/Icon.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "views/settings/DisplaySettingsView.h"
#include "views/settings/FramePackingSettingView.h"
#include "views/settings/GyroToggleView.h"
#include "views/settings/InvertDragAxisToggle.h"
#include "views/settings/StereoSettingsView.h"
#include "views/settings/VolumeMediator.h"

#include <memory>
#include <vector>

using namespace Platform;
using UI::TouchButton;
using Vesk::Data::StereoPacking;
using Vesk::Models::DisplayModel;
using Vesk::Models::PreferencesModel;
using Vesk::Models::UserViewModel;
using Vesk::Models::VolumeModel;

namespace {

// A code point of the icon font's private area (three bytes) in UTF-8.
std::string Utf8(char32_t codePoint) {
    // Three bytes hold 16 bits, split 4, 6 and 6, so this form fits U+0800 to U+FFFF only; U+E050
    // gives EE 81 90. The casts are needed because braces refuse the narrowing to char.
    return {static_cast<char>(0xE0 | (codePoint >> 12)), static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
            static_cast<char>(0x80 | (codePoint & 0x3F))};
}

class SettingsViewsTest : public ViewsScene {
protected:
    void SetUp() override {
        // The base must run first: it configures the root context that Get reads the models from.
        ViewsScene::SetUp();
        Display().SetDisplayType(DisplayType::Flat);
        Display().SetStereoEnabled(false);
        Display().SetStereoPacking(StereoPacking::Mono);
        Preferences().SetInvertDragX(false);
        Preferences().SetInvertDragY(false);
        Get<VolumeModel>()->SetMute(false);
        Get<VolumeModel>()->SetVolume(VolumeModel::DefaultVolume);
        Get<UserViewModel>()->IsGyroModeEnabled = false;
    }
    // The shared pointer from Get ends with this statement, so the reference relies on the root
    // context keeping the model alive.
    static DisplayModel& Display() { return *Get<DisplayModel>(); }
    static PreferencesModel& Preferences() { return *Get<PreferencesModel>(); }

    // An option 80 x 40 at the next place of a row from the bottom-left, with its selected mark.
    struct Option {
        // Held as the base type, so one struct serves both kinds of button; the stereo test casts
        // back.
        std::shared_ptr<TouchButton> button;
        std::shared_ptr<GameObject> mark;
        Vec2 centre;
        bool Selected() const { return mark->ActiveSelf(); }
    };
    // The option hangs under root, so its centre can be clicked as it stands. Three options in a
    // row start at x 10, 100 and 190, which puts their centres at 50, 140 and 230. The mark is
    // handed to the button, and the tests only read it.
    template <class Button = TouchButton, class... Extra> Option AddOption(Extra&&... extra) {
        const float x = 10 + 90.0f * static_cast<float>(_options++ % 4),
                    y = 10 + 50.0f * static_cast<float>(_options / 4);
        Image& image = AddImage(*root, "Option " + std::to_string(_options), {x, y, 80, 40});
        auto mark = scene.CreateObject("Selected", &image.Object());
        std::shared_ptr<Button> button;
        // The two button types take different parameter structs, so the branch has to be chosen at
        // compile time.
        if constexpr (std::is_same_v<Button, TouchButton>)
            button = image.Object().AddComponent<Button>(TouchButton::Parts{.selectedObject = mark});
        else
            button = image.Object().AddComponent<Button>(UI::VrButtonView::VrParts{.parts = {.selectedObject = mark}});
        return {button, mark, {x + 40, y + 20}};
    }
    // Clicks and waits until the click action has run.
    void Choose(const Option& option) {
        Click(option.centre);
        StepSeconds(0.25);
    }
    // One list for the whole row lets a single comparison catch both a missing mark and an old one
    // left on.
    static std::vector<bool> Marks(const std::vector<Option>& options) {
        std::vector<bool> marks;
        for (const auto& option : options) marks.push_back(option.Selected());
        return marks;
    }

private:
    int _options = 0;
};

TEST_F(SettingsViewsTest, TheDisplayTypeOptionsMarkTheModelsTypeAndAskForTheChosenOne) {
    // Differs from the fixture's Flat, so a view that merely marked its first option would fail.
    Display().SetDisplayType(DisplayType::D180);
    const std::vector<Option> options{AddOption(), AddOption(), AddOption()};
    auto view = root->AddComponent<Vesk::Views::DisplaySettingsView>(Vesk::Views::DisplaySettingsView::Options{
        .flat = options[0].button, .vr180 = options[1].button, .vr360 = options[2].button});
    scene.Load();
    Step();
    EXPECT_EQ(Marks(options), (std::vector<bool>{false, true, false}));

    Choose(options[2]);
    EXPECT_EQ(Display().CurrentDisplayType(), DisplayType::D360);
    EXPECT_EQ(Marks(options), (std::vector<bool>{false, false, true}));

    // Hidden, it still follows the model; without a curved option, Curved marks nothing.
    view->SetEnabled(false);
    // No frame runs between the change and the check, so the marks must follow within the call.
    Display().SetDisplayType(DisplayType::Curved);
    EXPECT_EQ(Marks(options), (std::vector<bool>{false, false, false}));
    Display().SetDisplayType(DisplayType::Flat);
    EXPECT_EQ(Marks(options), (std::vector<bool>{true, false, false}));
}

TEST_F(SettingsViewsTest, TheFramePackingOptionsRefreshOnceForEachRealChangeAlsoOfStereo) {
    const std::vector<Option> options{AddOption(), AddOption(), AddOption()};
    root->AddComponent<FramePackingSettingView>(
        FramePackingSettingView::Options{options[0].button, options[1].button, options[2].button});
    scene.Load();
    Step();
    EXPECT_EQ(Marks(options), (std::vector<bool>{true, false, false}));

    // Counts the log lines that contain the text. The bare prefix counts every refresh and the
    // longer text those to LeftRight, so 1 and 1 together mean a single refresh with the right
    // packing.
    const auto updates = [](const LogRecorder& log, std::string_view text) {
        int count = 0;
        for (const auto& line : log.lines) count += line.text.find(text) != std::string::npos;
        return count;
    };
    {
        LogRecorder log;
        Choose(options[1]);
        EXPECT_EQ(Display().StereoPacking(), StereoPacking::LeftRight);
        EXPECT_EQ(Marks(options), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(updates(log, "UpdateView: "), 1);
        EXPECT_EQ(updates(log, "UpdateView: LeftRight"), 1);
    }
    {
        LogRecorder log;
        Choose(options[1]);
        EXPECT_EQ(updates(log, "UpdateView: "), 0) << "the current packing changes nothing";
    }
    {
        LogRecorder log;
        // The packing stays LeftRight here; the change of stereo alone must bring the refresh.
        Display().SetStereoEnabled(true);
        EXPECT_EQ(updates(log, "UpdateView: LeftRight"), 1);
    }
    Choose(options[2]);
    EXPECT_EQ(Marks(options), (std::vector<bool>{false, false, true}));
}

TEST_F(SettingsViewsTest, TheStereoOptionsShowTheCurrentChoiceFromTheStartAndSwitchTheModel) {
    Display().SetStereoEnabled(true);
    const std::vector<Option> options{AddOption<UI::VrButtonView>(), AddOption<UI::VrButtonView>(),
                                      AddOption<UI::VrButtonView>()};
    // The casts are unchecked and hold only because AddOption was asked for VrButtonView above.
    root->AddComponent<Vesk::Views::StereoSettingsView>(
        std::vector<Ref<UI::VrButtonView>>{std::static_pointer_cast<UI::VrButtonView>(options[0].button),
                                           std::static_pointer_cast<UI::VrButtonView>(options[1].button),
                                           std::static_pointer_cast<UI::VrButtonView>(options[2].button)});
    scene.Load();
    Step();
    EXPECT_EQ(Marks(options), (std::vector<bool>{false, true, false})) << "before any change of stereo";

    Choose(options[0]);
    EXPECT_FALSE(Display().IsStereoEnabled());
    EXPECT_EQ(Marks(options), (std::vector<bool>{true, false, false}));
    // Stereo goes on again first, or the third option's switching it off could not be told from no
    // effect at all.
    Choose(options[1]);
    EXPECT_TRUE(Display().IsStereoEnabled());
    Choose(options[2]);
    EXPECT_FALSE(Display().IsStereoEnabled()) << "a further option switches stereo off, like the first";
    EXPECT_EQ(Marks(options), (std::vector<bool>{true, false, false}));
}

TEST_F(SettingsViewsTest, TheGyroButtonIsMarkedInTheFrameAfterEachChange) {
    const Option option = AddOption();
    root->AddComponent<Vesk::Views::GyroToggleView>(option.button);
    scene.Load();
    Step();
    EXPECT_FALSE(option.Selected());
    Get<UserViewModel>()->IsGyroModeEnabled = true;
    // The model has changed but no frame has run, so the mark is still the old one; the next Step
    // brings it.
    EXPECT_FALSE(option.Selected());
    Step();
    EXPECT_TRUE(option.Selected());
    Get<UserViewModel>()->IsGyroModeEnabled = false;
    Step();
    EXPECT_FALSE(option.Selected());
}

TEST_F(SettingsViewsTest, EachDragSwitchSetsItsOwnAxisAndFollowsThePreferenceWhileShown) {
    Image& xBack = AddImage(*root, "Invert X", {10, 10, 80, 40});
    Image& yBack = AddImage(*root, "Invert Y", {100, 10, 80, 40});
    auto xToggle = xBack.Object().AddComponent<Toggle>(), yToggle = yBack.Object().AddComponent<Toggle>();
    // Only Y starts inverted, so two switches that read the same axis would be found out at once.
    Preferences().SetInvertDragY(true);
    auto xSwitch = root->AddComponent<InvertDragAxisToggle>(xToggle, DragAxis::X);
    auto ySwitch = root->AddComponent<InvertDragAxisToggle>(yToggle, DragAxis::Y);
    xToggle->onValueChanged.Add([&](bool on) { xSwitch->OnToggle(on); });
    yToggle->onValueChanged.Add([&](bool on) { ySwitch->OnToggle(on); });
    scene.Load();
    Step();
    EXPECT_FALSE(xToggle->IsOn());
    EXPECT_TRUE(yToggle->IsOn());

    // The centre of the X toggle: 10 + 80 / 2 and 10 + 40 / 2.
    Click({50, 30});
    EXPECT_TRUE(Preferences().InvertDragX());
    EXPECT_TRUE(Preferences().InvertDragY()) << "the other axis is left alone";
    // This time the preference changes from outside, and the toggle follows without a frame in
    // between.
    Preferences().SetInvertDragY(false);
    EXPECT_FALSE(yToggle->IsOn());

    // Hidden, it hears nothing, and catches up when shown again.
    ySwitch->SetEnabled(false);
    Preferences().SetInvertDragY(true);
    EXPECT_FALSE(yToggle->IsOn());
    // Enabling alone must reread the preference, as no further change follows.
    ySwitch->SetEnabled(true);
    EXPECT_TRUE(yToggle->IsOn());
}

TEST_F(SettingsViewsTest, TheVolumeControlsDriveTheModelAndShowMuteWithoutLoopingBack) {
    RectTransform& sliderRect = UiBuilder::CreateAnchored(*root, "Volume", {0, 0}, {200, 40}, {10, 10});
    // With the pivot at the corner, the anchored position {10, 10} is the slider's bottom-left.
    sliderRect.SetPivot({0, 0});
    Slider& slider = UiBuilder::AddSlider(sliderRect.Object(), 20);
    Image& muteBack = AddImage(*root, "Mute", {250, 10, 40, 40});
    auto mute = muteBack.Object().AddComponent<Toggle>();
    RectTransform& glyphRect = UiBuilder::CreateAnchored(*root, "Speaker", {0, 0}, {40, 40}, {300, 10});
    auto glyph = glyphRect.Object().AddComponent<Icon>();
    auto holder = scene.CreateObject("Volume controls", root);
    Vesk::Views::Player::VolumeMediator::AddTo(*holder).SetParts(
        {.slider = slider.Object().GetComponentShared<Slider>(), .muteToggle = mute, .soundGlyph = glyph});
    scene.Load();
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), VolumeModel::DefaultVolume);
    EXPECT_EQ(glyph->GetText(), Utf8(Vesk::Views::Player::VolumeView::VolumeUpGlyph));

    auto& model = *Get<VolumeModel>();
    int changes = 0;
    Wendle::Signals::Handler<Vesk::Models::VolumeChanged> count{[&](const auto&) { ++changes; }};
    // Subscribed only after the first frame, so changes made while the controls were set up are
    // not counted.
    Bus().On<Vesk::Models::VolumeChanged>(count);
    // One move of the slider reaches the model and comes back to the toggle and the glyph. If
    // showing the mute wrote to the model again, the count would pass 1.
    slider.SetValue(0);
    EXPECT_TRUE(model.IsMuted()) << "a volume of 0 counts as muted";
    EXPECT_TRUE(mute->IsOn());
    EXPECT_EQ(glyph->GetText(), Utf8(Vesk::Views::Player::VolumeView::VolumeOffGlyph));
    EXPECT_EQ(changes, 1) << "showing the change does not change the model again";

    // The centre of the mute toggle, 250 + 20 and 10 + 20; the click turns it off.
    Click({270, 30});
    EXPECT_FALSE(model.IsMuted());
    EXPECT_FLOAT_EQ(model.Volume(), VolumeModel::DefaultVolume) << "unmuting restores the last volume above 0";
    EXPECT_FLOAT_EQ(slider.Value(), VolumeModel::DefaultVolume);
    // The bus belongs to the root context and outlives this test, while the handler and the
    // counter it refers to are locals, so it must be taken off here.
    Bus().Off<Vesk::Models::VolumeChanged>(count);
}

} // namespace

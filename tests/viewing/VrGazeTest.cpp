/*
 * Exercises gaze input in VR from end to end. The eye's ray goes to the input module and the
 * pointer, the raycasters turn it into hits on the panel or the sky, the module picks the nearest
 * hit and sends pointer events, and the pointer places the reticle and runs the dwell ring.
 * Objects under test carry an EventRecorder, so most tests compare the log of events in order.
 * Buttons and preferences are set up before the scene loads, and each step afterwards handles the
 * current gaze.
 */
#include "EventScene.h"
#include "PreferenceStoreScope.h"

#include "platform/render/SphereCollider.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchInputModule.h"
#include "viewing/vr/GazePointer.h"
#include "viewing/vr/InputRaySetup.h"
#include "viewing/vr/RadialSelectorUI.h"
#include "viewing/vr/RayPointerEventData.h"
#include "viewing/vr/VRInputModule.h"
#include "viewing/vr/VRPhysicsRaycaster.h"
#include "viewing/vr/VRRaycaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Platform::Canvas;
using Platform::CanvasRenderMode;
using Platform::GameObject;
using Platform::Ray;
using Platform::RaycastResult;
using Platform::RectTransform;
using Platform::UiBuilder;
using Platform::Vec2;
using Platform::Vec3;

// The fixture gives this tag to the pointer and to each button, which lets the dwell ring arm over
// them.
constexpr const char* Selectable = "Selectable";

// The eye at the origin looking along +z, and a world-space panel 2 m ahead, 2 m wide and 1 m high (1000 x 500
// units), with the gaze's raycaster, input module and pointer. The touch module is off, as in VR mode.
class VrGazeTest : public EventScene {
protected:
    void SetUp() override {
        EventScene::SetUp();
        eventSystem->Object().GetComponent<Platform::TouchInputModule>()->SetEnabled(false);
        camera->SetNearClip(0.05f);
        Canvas& world = UiBuilder::CreateCanvas(scene, "Panel", CanvasRenderMode::WorldSpace);
        world.GetTransform().SetPosition({0, 0, 2});
        // One canvas unit is 2 mm, so the default button of 200 x 100 units measures 0.4 x 0.2 m.
        world.GetTransform().SetLocalScale(Vec3(0.002f));
        world.GetComponent<RectTransform>()->SetSizeDelta({1000, 500});
        panel = &world.Object();
        raycaster = panel->AddComponent<VRRaycaster>().get();

        auto moduleComponent = eventSystem->Object().AddComponent<VRInputModule>();
        module = moduleComponent.get();
        module->SetAllowActivationOnMobileDevice(true);

        // The pointer's ring on a canvas of its own, which the gaze never hits.
        Canvas& reticle = UiBuilder::CreateCanvas(scene, "Reticle", CanvasRenderMode::WorldSpace);
        RectTransform& ringRect = UiBuilder::CreateStretched(reticle.Object(), "Ring");
        auto back = ringRect.Object().AddComponent<Platform::Image>();
        RectTransform& fillRect = UiBuilder::CreateStretched(ringRect.Object(), "Fill");
        auto fill = fillRect.Object().AddComponent<Platform::Image>();
        auto ringComponent = ringRect.Object().AddComponent<RadialSelectorUI>();
        ring = ringComponent.get();
        ring->fillImage = fill;
        ring->backImage = back;
        // The ring starts hidden; the pointer shows it when the gaze rests on a selectable object.
        ringRect.Object().SetActive(false);
        auto pointerComponent = reticle.Object().AddComponent<GazePointer>();
        pointer = pointerComponent.get();
        pointer->radialSelectorUI = ringComponent;
        pointer->selectionTag = Selectable;
        pointer->dragTag = "Drag";
        pointer->hidePointerTag = "HidePointer";
        pointer->hideTag = "Hide";
        // The gaze ray of both is the eye's, as the VR scene sets it.
        scene.CreateObject("Input Ray")
            ->AddComponent<TalvoCore::InputRaySetup>(camera->Object().shared_from_this(), pointerComponent,
                                                     moduleComponent);
    }

    // A button on the panel: units from the panel's centre, recording its events.
    GameObject& AddButton(const std::string& name, Vec2 centre, Vec2 size = {200, 100}) {
        RectTransform& rect = UiBuilder::CreateAnchored(*panel, name, {0.5f, 0.5f}, size, centre);
        rect.Object().AddComponent<Platform::Image>();
        rect.Object().AddComponent<EventRecorder>(log);
        rect.Object().SetTag(Selectable);
        return rect.Object();
    }

    // Turns the camera only. The module and the pointer take the new direction at the next step,
    // so a test has to step before it checks.
    void Look(Vec3 direction) { camera->GetTransform().SetRotation(Platform::LookRotation(direction)); }

    // Calls the panel's raycaster directly, without the input module. A caller may pass other
    // event data to replace the gaze data, and then the given ray is not used.
    std::vector<RaycastResult> Cast(const Ray& ray, const Platform::PointerEventData* data = nullptr) {
        RayPointerEventData gaze(*eventSystem);
        gaze.worldSpaceRay = ray;
        std::vector<RaycastResult> results;
        raycaster->Raycast(data ? *data : gaze, results);
        return results;
    }

    PreferenceStoreScope preferences;
    GameObject* panel = nullptr;
    VRRaycaster* raycaster = nullptr;
    VRInputModule* module = nullptr;
    RadialSelectorUI* ring = nullptr;
    GazePointer* pointer = nullptr;
    std::vector<std::string> log;
};

TEST_F(VrGazeTest, ARayMeetsARectangleFromEitherSideAndItsTopAndRightEdgesBelongToTheNeighbour) {
    GameObject& button = AddButton("Button", {0, 0}, {200, 100});
    scene.Load();
    Step();
    const RectTransform& rect = *button.GetComponent<RectTransform>();
    // The rectangle spans x -0.2..0.2 and y -0.1..0.1 at z 2.
    struct Case {
        const char* what;
        Vec3 origin, direction;
        bool hit;
    };
    // The edges are half open: the corner at (-0.2, -0.1) counts as inside, while y = 0.1 and x =
    // 0.2 do not, so two adjoining rectangles never both claim a ray on their common edge. A plane
    // behind the origin or parallel to the ray gives no hit, and the output point is then zero.
    for (const Case& c :
         {Case{"the middle", {0, 0, 0}, {0, 0, 1}, true}, Case{"from behind", {0, 0, 4}, {0, 0, -1}, true},
          Case{"the bottom-left corner", {-0.2f, -0.1f, 0}, {0, 0, 1}, true},
          Case{"the top edge", {0, 0.1f, 0}, {0, 0, 1}, false}, Case{"the right edge", {0.2f, 0, 0}, {0, 0, 1}, false},
          Case{"beside it", {0.3f, 0, 0}, {0, 0, 1}, false},
          Case{"the plane behind the ray", {0, 0, 3}, {0, 0, 1}, false},
          Case{"along its plane", {-1, 0, 2}, {1, 0, 0}, false}}) {
        Vec3 where;
        EXPECT_EQ(VRRaycaster::RayIntersectsRectTransform(rect, Ray{c.origin, c.direction}, where), c.hit) << c.what;
        if (c.hit)
            EXPECT_NEAR(where.z, 2, 1e-4) << c.what;
        else
            EXPECT_EQ(where, Vec3(0)) << c.what;
    }
    // The reference to the rectangle stays in use, so this tests the same component with its width
    // shrunk to nothing.
    button.GetComponent<RectTransform>()->SetSizeDelta({0, 100});
    Step();
    Vec3 where;
    EXPECT_FALSE(VRRaycaster::RayIntersectsRectTransform(rect, Ray{{0, 0, 0}, {0, 0, 1}}, where)) << "no area";
}

TEST_F(VrGazeTest, ThePanelAnswersOnlyTheGazeInFrontOfTheEyeTopmostFirst) {
    AddButton("Lower", {0, 0});
    // Shifted by 50 units, or 0.1 m, this button spans x from -0.1 to 0.3 and still covers the ray
    // at x = 0.
    GameObject& upper = AddButton("Upper", {50, 0});
    scene.Load();
    Step();
    const Ray ahead{{0, 0, 0}, {0, 0, 1}};
    std::vector<RaycastResult> hits = Cast(ahead);
    ASSERT_EQ(hits.size(), 2u) << "both overlapping buttons (the panel's canvas has no graphic)";
    EXPECT_EQ(hits[0].Object(), &upper) << "the later-drawn one first";
    EXPECT_GT(hits[0].depth, hits[1].depth);
    EXPECT_NEAR(hits[0].distance, 2, 1e-4);

    // Plain pointer data carries no world-space ray, unlike the gaze data that Cast builds by
    // itself.
    Platform::PointerEventData mouse(*eventSystem);
    EXPECT_TRUE(Cast(ahead, &mouse).empty()) << "a phone pointer finds nothing on a VR panel";

    // Seen from behind: the panel faces along +z, as the eye does.
    EXPECT_TRUE(Cast(Ray{{0, 0, 4}, {0, 0, -1}}).empty());
    // This setting stays on for the last check, so the empty result there comes from the eye's
    // position and not from the side the panel is seen from.
    raycaster->SetReversed(Platform::ReversedGraphics::Hit);
    EXPECT_EQ(Cast(Ray{{0, 0, 4}, {0, 0, -1}}).size(), 2u) << "with reversed graphics hit";

    // A ray from behind the eye crosses the panel, but the panel is not seen where the eye is past it.
    camera->GetTransform().SetPosition({0, 0, 3});
    EXPECT_TRUE(Cast(Ray{{0, 0, 0}, {0, 0, 1}}).empty()) << "the panel lies behind the eye";
}

TEST_F(VrGazeTest, TheNearestHitIsTheDeepestWithinAMillimetre) {
    // Builds results by hand, so the distances and depths below are independent of where the two
    // buttons stand.
    auto make = [&](float distance, int depth, GameObject* object) {
        RaycastResult result;
        result.object = object ? object->shared_from_this() : nullptr;
        result.distance = distance;
        result.depth = depth;
        return result;
    };
    GameObject& near = AddButton("Near", {0, 0});
    GameObject& far = AddButton("Far", {0, 0});
    // The gap of 0.5 mm is within the tolerance, so depth 5 beats depth 1. In the next line the
    // gap is 10 mm and the shorter distance wins despite its lower depth.
    EXPECT_EQ(VRInputModule::FindNearestRaycast({make(2.0f, 1, &near), make(2.0005f, 5, &far)}).Object(), &far);
    EXPECT_EQ(VRInputModule::FindNearestRaycast({make(2.0f, 1, &near), make(2.01f, 5, &far)}).Object(), &near);
    EXPECT_EQ(VRInputModule::FindNearestRaycast({}).Object(), nullptr);
    // The result without an object would win on both distance and depth, so it must be dropped
    // before the comparison.
    EXPECT_EQ(VRInputModule::FindNearestRaycast({make(1.0f, 9, nullptr), make(3.0f, 0, &far)}).Object(), &far)
        << "a result whose object is gone is no hit";
}

TEST_F(VrGazeTest, ADwellClicksWhatTheGazeRestsOnOnceARingCycle) {
    // Stored before the load, since the pointer takes its selection mode from the preference when
    // it starts.
    preferences.store.SetInt(GazePointer::GAZE_PREFERENCE_KEY, GazePointer::GAZE_ENABLED_VALUE);
    AddButton("Play", {0, 0});
    scene.Load();
    ASSERT_TRUE(pointer->useGazeSelection);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"Play enter"}) << "the gaze hovers with no input to wake it";
    EXPECT_TRUE(ring->Object().ActiveSelf()) << "the ring is armed over a selectable object";

    // The ring waits half a second and fills over two; the click follows in the next steps.
    int frames = 0;
    // The log already holds the enter event, so the second entry is the press. The cap of 400
    // frames ends the loop if no press ever comes.
    while (log.size() < 2 && frames < 400) {
        Step();
        ++frames;
    }
    // Half a second of waiting and two of filling make 150 frames at 60 a second; the tolerance
    // allows six frames either way.
    EXPECT_NEAR(frames / 60.0, 2.5, 0.1);
    EXPECT_EQ(log.back(), "Play down");
    Step();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Play enter", "Play down", "Play up", "Play click"}));

    // A glance that jumps restarts the dwell.
    log.clear();
    // One second of dwell has passed when the gaze jumps. Had it been kept, the two seconds that
    // follow would make three, more than the 2.5 a click needs.
    for (int frame = 0; frame < 60; ++frame) Step();
    // At 2 m this direction meets x = -0.15, still inside the button's -0.2 to 0.2. The jump
    // itself restarts the dwell, without the gaze ever leaving the object.
    Look({-0.075f, 0, 1});
    Step();
    Look({0, 0, 1});
    for (int frame = 0; frame < 60 * 2; ++frame) Step();
    EXPECT_TRUE(std::ranges::find(log, "Play click") == log.end()) << "2 s after the jump the ring still fills";
}

TEST_F(VrGazeTest, ATouchPressesAtTheGazeAndNothingUnderItOrAStoppedClockIsHarmless) {
    GameObject& button = AddButton("Button", {0, 0});
    scene.Load();
    Step();
    // The touch position is arbitrary: in VR a touch presses whatever the gaze is on.
    const Vec2 anywhere{5, 5};
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Began, anywhere}});
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Ended, anywhere}});
    EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click"}));

    // The gaze on nothing: the reticle keeps its last place and the press finds no one.
    log.clear();
    // Looking straight up leaves the panel, so the only event is the exit; the press and the
    // release that follow add nothing.
    Look({0, 1, 0});
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Began, anywhere}});
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Ended, anywhere}});
    EXPECT_EQ(log, std::vector<std::string>{"Button exit"});
    EXPECT_EQ(module->LastRaycast().Object(), nullptr);

    // The target destroyed under the gaze, and a frame that took no time.
    Look({0, 0, 1});
    Step();
    preferences.store.SetInt(GazePointer::GAZE_PREFERENCE_KEY, GazePointer::GAZE_ENABLED_VALUE);
    // Two switches bring the selection mode back to where it was, after passing through the other
    // one.
    pointer->SwitchSelectionMode();
    pointer->SwitchSelectionMode();
    // The press goes down on the button and is still held when the button is destroyed, so the
    // release further on has no target left.
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Began, anywhere}});
    button.Destroy();
    // A tick with zero elapsed time: dividing by it in the pointer's movement or scale would give
    // an infinity or NaN, which the finite checks at the end would catch.
    clock.Advance(0);
    scene.Tick();
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Ended, anywhere}});
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_TRUE(std::isfinite(pointer->GetPosition().x));
    EXPECT_TRUE(std::isfinite(pointer->currentScale()));
}

TEST_F(VrGazeTest, GazeSelectionIsKeptAsOneOrZeroAndEveryChangeIsHeard) {
    // The value 2 is neither the on nor the off value, and it must be read as off, so the first
    // switch turns selection on and stores 1.
    preferences.store.SetInt(GazePointer::GAZE_PREFERENCE_KEY, 2);
    scene.Load();
    EXPECT_FALSE(pointer->useGazeSelection) << "only 1 is on";
    std::vector<bool> heard;
    pointer->OnSwitchSelectionMode.Add([&](bool on) { heard.push_back(on); });
    pointer->SwitchSelectionMode();
    EXPECT_EQ(preferences.store.GetInt(GazePointer::GAZE_PREFERENCE_KEY), 1);
    pointer->SwitchSelectionMode();
    EXPECT_EQ(preferences.store.GetInt(GazePointer::GAZE_PREFERENCE_KEY), 0);
    // The listener gets the new state after each switch, in order and once per switch.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ring->Object().ActiveSelf());
}

// The sky is a collider around the eye, behind the panel: the panel keeps the gaze where it stands, and the sky
// takes it, with the same pointer events as the panel's graphics, everywhere else.
TEST_F(VrGazeTest, TheSkyBehindThePanelTakesTheGazeAndItsEventsThroughItsCollider) {
    auto sky = scene.CreateObject("Sky");
    sky->SetLayer(9);
    sky->AddComponent<Platform::SphereCollider>()->SetRadius(45);
    sky->AddComponent<EventRecorder>(log);
    sky->SetTag(Selectable);
    // The mask has only bit 9 set, matching the sky's layer, so the physics raycaster on the eye
    // reaches this layer alone.
    camera->Object().AddComponent<VRPhysicsRaycaster>()->SetEventMask(1u << 9);
    GameObject& button = AddButton("Button", {0, 0});
    scene.Load();
    Step();
    // Straight ahead both are hit, the button at 2 m and the sky at 45 m, and the nearer one wins
    // across the two raycasters.
    EXPECT_EQ(module->LastRaycast().Object(), &button) << "the panel stands in front of the sky";

    Look({0, 1, 0});
    Step();
    ASSERT_NE(module->LastRaycast().Object(), nullptr);
    EXPECT_EQ(module->LastRaycast().Object(), sky.get());
    EXPECT_NEAR(module->LastRaycast().distance, 45, 1e-3);
    const Vec2 anywhere{5, 5};
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Began, anywhere}});
    Frame({Platform::TouchEvent{0, Platform::TouchAction::Ended, anywhere}});
    // The log was never cleared, so it also shows the hand-over: the button gets its exit before
    // the sky gets its enter.
    EXPECT_EQ(
        log, (std::vector<std::string>{"Button enter", "Button exit", "Sky enter", "Sky down", "Sky up", "Sky click"}));
    // The reticle moves to a new depth over several frames, so half a second passes before its
    // position is compared.
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_NEAR(glm::length(pointer->GetPosition()), 45, 0.5) << "the reticle settles on the sky";
    // The scale grows in proportion to the distance, which keeps the reticle's apparent size the
    // same on the sky as on the panel.
    EXPECT_NEAR(pointer->currentScale(), 45 * pointer->depthScaleMultiplier, 0.05f);

    // Only the layer changes; the collider stays around the eye. The mask is applied at every
    // cast, so the next step finds nothing.
    sky->SetLayer(3);
    Step();
    EXPECT_EQ(module->LastRaycast().Object(), nullptr) << "a layer off the event mask is not reached";
}

} // namespace

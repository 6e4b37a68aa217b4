/*
 * Drives the UI's events with a ray through the world instead of a mouse or finger. The module
 * casts its ray through the event system, the raycaster on the world canvas answers with hits, and
 * the module feeds the first of these to its press, move and drag handling. Recorders on a screen
 * image and on the world panel write into one log, so its order shows how one module hands over to
 * the other.
 */
#include "EventScene.h"

#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/TouchInputModule.h"

#include <map>

using namespace Platform;

namespace {

using Log = std::vector<std::string>;

// A pointer that is a ray in the world, as a gaze is.
class RayPointer : public PointerEventData {
public:
    using PointerEventData::PointerEventData;
    Ray worldRay{Vec3(0), Forward};
};

// Finds the graphics of a world-space canvas that a ray pointer crosses; other pointers find nothing.
class RayRaycaster : public GraphicRaycaster {
public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override {
        const auto* ray = dynamic_cast<const RayPointer*>(&pointer);
        Canvas* canvas = GetCanvas();
        if (!ray || !canvas) return;
        canvas->Refresh();
        for (Graphic* graphic : canvas->Graphics()) {
            if (!CanBeHit(*graphic)) continue;
            const auto point = RectQueries::RayIntersectsRect(*graphic->GetRectTransform(), ray->worldRay);
            if (!point) continue;
            RaycastResult result;
            result.object = RefTo(&graphic->Object());
            result.raycaster = Self();
            result.distance = glm::length(*point - ray->worldRay.origin);
            result.depth = graphic->Depth();
            result.worldPosition = *point;
            // Taken before the push, so it equals the result's own place in the shared list: 0 for
            // the first.
            result.index = static_cast<int>(results.size());
            results.push_back(result);
        }
    }
};

// A module driven by a ray from the camera and a button of its own, in place of the mouse and fingers.
class GazeModule : public PointerInputModule {
public:
    Vec3 direction = Forward;
    FramePressState nextPress = FramePressState::NotChanged;

    void Process() override {
        // The first frame finds an empty entry and fills it; later frames reuse the same pointer,
        // so a release can be matched with the press of an earlier frame.
        auto& pointer = _pointers[PointerEventData::MouseLeftId];
        if (!pointer) pointer = std::make_unique<RayPointer>(*GetEventSystem());
        pointer->Reset();
        pointer->worldRay = {Vec3(0), glm::normalize(direction)};
        GetEventSystem()->RaycastAll(*pointer, _raycastResultCache);
        pointer->pointerCurrentRaycast = FindFirstRaycast(_raycastResultCache);
        _raycastResultCache.clear();
        // The exchange uses the press up: a state set by the test lasts for one frame, and the
        // next sees NotChanged.
        ProcessPress(*pointer, std::exchange(nextPress, FramePressState::NotChanged), PointerKind::Mouse);
        ProcessMove(*pointer);
        ProcessDrag(*pointer);
    }
    // A null target makes each pointer leave what it was over, so no object stays hovered once the
    // module stops. Process fills every entry it makes, so none is null here.
    void DeactivateModule() override {
        for (auto& [id, pointer] : _pointers) HandlePointerExitAndEnter(*pointer, nullptr);
        PointerInputModule::DeactivateModule();
    }

private:
    std::map<int, std::unique_ptr<RayPointer>> _pointers;
};

class InputModuleTest : public EventScene {};

TEST_F(InputModuleTest, AModuleOfItsOwnTakesOverFromTheTouchModuleWhenEnabledInItsPlace) {
    Log log;
    // Away from the screen's origin, where a ray pointer's unused screen point lies.
    AddImage(*root, "Screen", {0, 100, 400, 100}).Object().AddComponent<EventRecorder>(log);
    Canvas& world = UiBuilder::CreateCanvas(scene, "World", CanvasRenderMode::WorldSpace);
    world.Object().AddComponent<RayRaycaster>();
    world.GetTransform().SetPosition({0, 0, 2});
    // Shrinks the panel's 1000 x 500 units to 2 x 1 in the world.
    world.GetTransform().SetLocalScale(Vec3(0.002f));
    world.GetComponent<RectTransform>()->SetSizeDelta({1000, 500});
    UiBuilder::CreateStretched(world.Object(), "Panel").Object().AddComponent<Image>();
    world.Object().FindChild("Panel")->AddComponent<EventRecorder>(log);
    auto* touch = eventSystem->GetComponent<TouchInputModule>();
    auto gaze = eventSystem->Object().AddComponent<GazeModule>();
    gaze->SetEnabled(false);
    scene.Load();

    // Inside the screen image, which spans y from 100 to 200; the world panel's raycaster ignores
    // a mouse pointer.
    MouseTo({200, 150});
    EXPECT_EQ(eventSystem->CurrentInputModule(), touch);
    EXPECT_EQ(log, (Log{"Screen enter"}));

    touch->SetEnabled(false);
    gaze->SetEnabled(true);
    Step();
    EXPECT_EQ(eventSystem->CurrentInputModule(), gaze.get());
    gaze->nextPress = FramePressState::Pressed;
    Step();
    gaze->nextPress = FramePressState::Released;
    Step();
    // At the panel's depth of z = 2 this ray has reached x = 10, far past a panel 2 wide.
    gaze->direction = {1, 0, 0.2f};
    Step();
    EXPECT_EQ(log, (Log{"Screen enter", "Screen exit", "Panel enter", "Panel down", "Panel up", "Panel click",
                        "Panel exit"}));
}

} // namespace

/*
 * Feeds mouse and touch input to a small UI and compares the events its objects log with exact
 * expected sequences. Input goes through the event system, which picks the topmost graphic under
 * the point and passes the event up to the nearest ancestor that handles it. The recorders on the
 * panel, the chip and the sheet write to one log, so the order between objects counts too. The
 * gestures share one scene, and the pointer is parked between them so that none inherits hover or
 * click state.
 */
#include "EventScene.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"

using namespace Platform;

namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public EventScene {
protected:
    // A panel (handling pointer events) with an icon inside it (handling none), and a background behind both.
    void SetUp() override {
        EventScene::SetUp();
        // Created first, it lies behind the rest. It has no recorder, so a pointer that reaches it
        // logs nothing.
        AddImage(*root, "Background", {0, 0, 400, 400}, {0.2f, 0.2f, 0.2f, 1});
        panel = &AddImage(*root, "Panel", {100, 100, 200, 100}).Object();
        panel->AddComponent<EventRecorder>(log);
        // Placed relative to the panel: on screen it covers 110 to 150 both ways, as the panel's
        // corner is at (100, 100).
        AddImage(*panel, "Icon", {10, 10, 40, 40}, {0.2f, 0.4f, 1, 1});
        AddImage(*root, "Chip", {20, 300, 60, 60}).Object().AddComponent<DragRecorder>(log);
    }

    Log log;
    GameObject* panel = nullptr;
};

TEST_F(EventSystemTest, PointerGesturesGiveTheirEventsOnceAndBubbleToTheFirstHandler) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
        Log expected;
    };
    // (250, 150) is on the panel but clear of the icon, (120, 120) is on the icon, (20, 20) meets
    // only the background, and (50, 330) is the middle of the chip.
    const Vec2 onPanel{250, 150}, onIcon{120, 120}, off{20, 20}, onChip{50, 330};
    // The closing "Panel exit" of the mouse clicks comes from the parking move after the gesture,
    // not from the click. In the finger tap it comes from the lifted finger, as the mouse was
    // parked all along.
    const std::vector<Case> cases{
        {"mouse click",
         [&] { Click(onPanel); },
         {"Panel enter", "Panel down", "Panel up", "Panel click", "Panel exit"}},
        {"press, drag off and release",
         [&] {
             MouseTo(onPanel);
             MousePress();
             MouseTo(off);
             MouseRelease();
         },
         {"Panel enter", "Panel down", "Panel exit", "Panel up"}},
        {"hover across",
         [&] {
             MouseTo(off);
             MouseTo(onPanel);
             // The icon is the panel's child, so going onto it is not leaving the panel: no exit
             // or second enter is expected.
             MouseTo(onIcon);
             MouseTo(off);
         },
         {"Panel enter", "Panel exit"}},
        {"click on the icon bubbles to the panel",
         [&] { Click(onIcon); },
         {"Panel enter", "Panel down", "Panel up", "Panel click", "Panel exit"}},
        {"double click",
         [&] {
             Click(onPanel);
             Click(onPanel);
         },
         {"Panel enter", "Panel down", "Panel up", "Panel click", "Panel down", "Panel up", "Panel click 2",
          "Panel exit"}},
        // The first move stays within the drag threshold; the drag begins on the second.
        {"drag a chip onto the panel",
         [&] {
             MouseTo(onChip);
             MousePress();
             MouseTo(onChip + Vec2(4, 0));
             MouseTo(onPanel);
             MouseRelease();
         },
         {"Chip enter", "Chip down", "Chip exit", "Panel enter", "Chip begin drag", "Chip up", "Panel drop",
          "Chip end drag", "Panel exit"}},
        {"finger tap",
         [&] {
             Touch(TouchAction::Began, onIcon);
             Touch(TouchAction::Ended, onIcon);
         },
         {"Panel enter", "Panel down", "Panel up", "Panel click", "Panel exit"}},
        {"finger slides off",
         [&] {
             Touch(TouchAction::Began, onPanel);
             Touch(TouchAction::Moved, off);
             Touch(TouchAction::Ended, off);
         },
         {"Panel enter", "Panel down", "Panel exit", "Panel up"}},
    };
    scene.Load();
    Step();
    for (const Case& item : cases) {
        log.clear();
        item.gesture();
        // The mouse leaves, and waits past the double click time, for a clean start of the next case.
        MouseTo({399, 399});
        for (int frame = 0; frame < 30; ++frame) Step();
        EXPECT_EQ(log, item.expected) << item.name;
    }
}

TEST_F(EventSystemTest, CanvasGroupsThatStopRaycastsLetThePointerThrough) {
    auto group = panel->AddComponent<CanvasGroup>();
    // The panel is passed over and the background is hit instead, which has no handler, so the log
    // stays empty.
    group->SetBlocksRaycasts(false);
    scene.Load();
    Click({250, 150});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(eventSystem->IsScreenPointOverGameObject({-5, -5}));
    EXPECT_TRUE(eventSystem->IsScreenPointOverGameObject({250, 150})) << "the background is still there";

    group->SetBlocksRaycasts(true);
    // The pointer has not moved since the last click, so the panel must be found again without a
    // change of position.
    Click({250, 150});
    EXPECT_EQ(log.back(), "Panel click");
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(PointerEventData::MouseLeftId));
}

TEST_F(EventSystemTest, OfTwoStackedCanvasesTheOneSortedHigherTakesThePointer) {
    Canvas& top = UiBuilder::CreateCanvas(scene, "Top");
    // Covers the panel's whole area, so the point clicked lies on both and the sorting alone
    // decides which one answers.
    AddImage(top.Object(), "Sheet", {0, 0, 400, 200}).Object().AddComponent<EventRecorder>(log);
    top.SetSortingOrder(1);
    scene.Load();
    Click({250, 150});
    EXPECT_EQ(log, (Log{"Sheet enter", "Sheet down", "Sheet up", "Sheet click"}));

    log.clear();
    // The pointer was left over the sheet, so its exit comes first, before the panel is entered.
    top.SetSortingOrder(-1);
    Click({250, 160});
    EXPECT_EQ(log, (Log{"Sheet exit", "Panel enter", "Panel down", "Panel up", "Panel click"}));

    log.clear();
    top.SetSortingOrder(0);
    Click({250, 150});
    EXPECT_EQ(log, (Log{"Panel exit", "Sheet enter", "Sheet down", "Sheet up", "Sheet click"}))
        << "alike, the canvas made later lies on top";
}

} // namespace

/*
 * Renders small UI layouts and checks single pixels, along with the counters of layout passes,
 * text renders, geometry builds and draw calls. Tests build their objects, load the scene and step
 * it, then read pixels at points worked out from the rects, measured from the bottom-left corner.
 * The counters are copied before a step and compared afterwards, which shows whether a change did
 * only the work it needed. Later changes to a graphic are made on the live scene, so they also
 * cover how it is updated.
 */
#include "UiScene.h"

#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace Platform;

namespace {

// The same colours twice: as bytes to compare with the pixels read back, and below as fractions of
// 255 to set on graphics. Change both together, or the exact comparisons fail.
constexpr Pixel White{255, 255, 255, 255}, Accent{61, 123, 255, 255}, Ink{21, 24, 29, 255};
constexpr Colour WhiteColour{1, 1, 1, 1}, AccentColour{61 / 255.0f, 123 / 255.0f, 1, 1},
    InkColour{21 / 255.0f, 24 / 255.0f, 29 / 255.0f, 1};

class GraphicTest : public UiScene {
protected:
    // An image of the given colour at (x, y) from the framebuffer's bottom-left corner, in units (scale 1).
    Image& AddImage(GameObject& parent, Rect rect, Colour colour) {
        RectTransform& placed =
            UiBuilder::CreateAnchored(parent, "Image", {0, 0}, {rect.width, rect.height}, {rect.x, rect.y});
        auto image = placed.Object().AddComponent<Image>();
        image->SetColour(colour);
        return *image;
    }
};

TEST_F(GraphicTest, RoundedCornerIsSmoothAndTransparentOutside) {
    Image& card = AddImage(*root, {100, 100, 200, 200}, WhiteColour);
    card.SetCornerRadius(40);
    scene.Load();
    ASSERT_TRUE(Step());
    SaveScreenshot("rounded");

    EXPECT_EQ(At(200, 200), White) << "inside";
    EXPECT_EQ(At(101, 200), White) << "along a straight edge";
    EXPECT_TRUE(IsBackground(At(101, 101))) << "the corner itself lies outside the rounding";
    // The opposite corner rounds about (260, 260). This pixel is 38 units off in both directions,
    // about 54 from that centre and so beyond the radius of 40.
    EXPECT_TRUE(IsBackground(At(298, 298)));
    // The arc runs through the diagonal at 40 - 40 / sqrt 2 = 11.7 units in from each edge.
    const Pixel edge = At(111, 111);
    // The arc crosses the diagonal at 111.7, within pixel 111, so that pixel is partly covered.
    // The margins of 20 on both sides keep a nearly empty or nearly full pixel from passing as a
    // blend.
    EXPECT_GT(edge[0], Background[0] + 20) << "the arc is anti-aliased, neither background";
    EXPECT_LT(edge[0], 235) << "nor solid";
    EXPECT_EQ(At(120, 120), White) << "inside the arc";
}

TEST_F(GraphicTest, RadialFillAtAQuarterCoversTheFirstQuadrantClockwiseFromTheTop) {
    Image& ring = AddImage(*root, {100, 100, 200, 200}, AccentColour);
    ring.SetFill(ImageFill::Radial);
    ring.SetFillAmount(0.25f);
    scene.Load();
    ASSERT_TRUE(Step());

    // The image's centre is (200, 200), and the four points lie 50 units from it in both
    // directions, in the middle of each quadrant and well away from the fill's edges.
    EXPECT_EQ(At(250, 250), Accent) << "upper right";
    EXPECT_TRUE(IsBackground(At(150, 250))) << "upper left";
    EXPECT_TRUE(IsBackground(At(150, 150))) << "lower left";
    EXPECT_TRUE(IsBackground(At(250, 150))) << "lower right";

    ring.SetFillAmount(0.75f);
    ASSERT_TRUE(Step());
    // Three quarters clockwise from the top cover upper right, lower right and lower left, leaving
    // the upper left open.
    EXPECT_EQ(At(250, 150), Accent);
    EXPECT_EQ(At(150, 150), Accent);
    EXPECT_TRUE(IsBackground(At(150, 250))) << "the last quarter stays open";
}

TEST_F(GraphicTest, GraphicsOutsideAMaskOrTheScreenDrawNothingAndAreCulled) {
    RectTransform& list = UiBuilder::CreateAnchored(*root, "List", {0, 0}, {200, 200}, {100, 100});
    list.Object().AddComponent<RectMask>();
    // Positions are relative to the list, whose corner is at (100, 100). This image spans 50 to
    // 150 across the screen, so the mask's left edge at 100 cuts it in half; the next one starts
    // at 350, past the right edge at 300.
    Image& straddling = AddImage(list.Object(), {-50, 50, 100, 100}, AccentColour);
    Image& outside = AddImage(list.Object(), {250, 50, 50, 50}, AccentColour);
    auto& offscreen = UiBuilder::CreateAnchored(*root, "Offscreen", {0, 0}, {200, 40}, {-400, 100});
    auto text = offscreen.Object().AddComponent<Text>();
    text->SetText("Never seen");
    bool culledReported = false;
    // Added before the load, so that the first culling is reported too.
    outside.culledChanged.Add([&](bool culled) { culledReported = culled; });
    scene.Load();
    const auto before = UiStatistics::Get();
    ASSERT_TRUE(Step());

    EXPECT_EQ(At(120, 170), Accent) << "the part inside the mask";
    // One pixel left of the mask, yet inside the image's own rect, so only clipping can leave it
    // empty.
    EXPECT_TRUE(IsBackground(At(99, 170))) << "the part outside the mask is clipped";
    EXPECT_TRUE(IsBackground(At(370, 170)));
    EXPECT_TRUE(outside.Culled());
    EXPECT_EQ(outside.Depth(), -1);
    EXPECT_TRUE(culledReported);
    EXPECT_GE(straddling.Depth(), 0);
    EXPECT_TRUE(text->Culled());
    EXPECT_EQ(UiStatistics::Get().textRenders, before.textRenders) << "a text off screen makes no pixels";

    // Scrolled into view, it shows.
    outside.GetRectTransform()->SetAnchoredPosition({120, 50});
    ASSERT_TRUE(Step());
    EXPECT_FALSE(outside.Culled());
    EXPECT_EQ(At(240, 170), Accent);
}

// A picture shown in a long list, as each thumbnail arrives, changes no rect: it is drawn without laying out the
// list again. A text shown can change sizes, and is laid out.
TEST_F(GraphicTest, ShowingAPictureLaysNothingOutAgainButShowingATextDoes) {
    Image& picture = AddImage(*root, {100, 100, 80, 45}, AccentColour);
    picture.SetEnabled(false);
    auto& label = UiBuilder::CreateAnchored(*root, "Label", {0, 0}, {200, 40}, {100, 200});
    auto text = label.Object().AddComponent<Text>();
    text->SetText("Sphere 7");
    text->SetEnabled(false);
    scene.Load();
    // The first frame does the initial layout, so that passes counted later come from the enabling
    // alone.
    ASSERT_TRUE(Step());
    ASSERT_TRUE(IsBackground(At(140, 120)));

    const auto before = UiStatistics::Get();
    picture.SetEnabled(true);
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(140, 120), Accent);
    EXPECT_EQ(UiStatistics::Get().layoutPasses, before.layoutPasses);

    text->SetEnabled(true);
    ASSERT_TRUE(Step());
    // Still measured from the count taken before the picture was shown. That step added none, so
    // the one pass here is the text's.
    EXPECT_EQ(UiStatistics::Get().layoutPasses, before.layoutPasses + 1);
}

// A card's loading mark that hides lays nothing out again; a card that hides from its grid lays the grid out
// again, so that the cards after it move up.
TEST_F(GraphicTest, HidingARectLaysOutAgainOnlyWhereALayoutGroupCountedIt) {
    RectTransform& column = UiBuilder::CreateAnchored(*root, "Column", {0, 0}, {200, 300}, {0, 0});
    column.Object().AddComponent<VerticalLayoutGroup>();
    RectTransform& first = UiBuilder::CreateRect(column.Object(), "First");
    first.Object().AddComponent<LayoutElement>()->SetPreferredSize(Axis::Vertical, 50);
    RectTransform& second = UiBuilder::CreateRect(column.Object(), "Second");
    second.Object().AddComponent<LayoutElement>()->SetPreferredSize(Axis::Vertical, 50);
    // A child of the first card, which has no layout group of its own, so no group counts the
    // mark's size. The first card itself is counted by the column.
    RectTransform& mark = UiBuilder::CreateAnchored(first.Object(), "Mark", {0.5f, 0.5f}, {20, 20});
    mark.Object().AddComponent<Icon>();
    scene.Load();
    ASSERT_TRUE(Step());
    const Vec3 secondBefore = second.GetTransform().Position();

    const auto before = UiStatistics::Get();
    mark.Object().SetActive(false);
    Step();
    EXPECT_EQ(UiStatistics::Get().layoutPasses, before.layoutPasses);
    EXPECT_GT(UiStatistics::Get().geometryBuilds, before.geometryBuilds) << "the mark is no longer drawn";

    first.Object().SetActive(false);
    Step();
    EXPECT_EQ(UiStatistics::Get().layoutPasses, before.layoutPasses + 1);
    // Only the change of place matters here; the exact position is checked by the return to
    // secondBefore once the first card is back.
    EXPECT_NE(second.GetTransform().Position(), secondBefore) << "the second moves into the first's place";

    mark.Object().SetActive(true);
    first.Object().SetActive(true);
    Step();
    EXPECT_EQ(second.GetTransform().Position(), secondBefore);
}

TEST_F(GraphicTest, CardDrawsInOneCallAndCrisply) {
    CanvasScaler::SetDisplayScale(1.5f);
    RectTransform& cardRect = UiBuilder::CreateAnchored(*root, "Card", {0.5f, 0.5f}, {240, 220});
    cardRect.SetPivot({0.5f, 0.5f});
    auto background = cardRect.Object().AddComponent<Image>();
    background->SetCornerRadius(12);
    auto column = cardRect.Object().AddComponent<VerticalLayoutGroup>();
    column->SetPadding({12, 12, 12, 12});
    column->SetSpacing(8);
    // Stretches the children to the card's inner width, on which the picture's height below
    // relies.
    column->SetChildForceExpand(Axis::Horizontal, true);
    RectTransform& thumbnail = UiBuilder::CreateRect(cardRect.Object(), "Thumbnail");
    // The inner width is 240 - 12 - 12 = 216 units, so a 16:9 picture is 216 * 9 / 16 = 121.5
    // high. The float divisor keeps the half that integer division would drop.
    thumbnail.Object().AddComponent<LayoutElement>()->SetPreferredSize(Axis::Vertical, 216 * 9 / 16.0f);
    auto picture = thumbnail.Object().AddComponent<Image>();
    picture->SetColour(AccentColour);
    picture->SetCornerRadius(8);
    RectTransform& row = UiBuilder::CreateRect(cardRect.Object(), "Row");
    row.Object().AddComponent<HorizontalLayoutGroup>()->SetSpacing(8);
    auto icon = UiBuilder::CreateRect(row.Object(), "Icon").Object().AddComponent<Icon>();
    icon->SetName("play_circle");
    icon->SetColour(AccentColour);
    auto title = UiBuilder::CreateRect(row.Object(), "Title").Object().AddComponent<Text>();
    title->SetText("Fjord at dawn, 360°");
    title->SetFontSize(20);
    title->SetWeight(FontWeight::SemiBold);
    title->SetColour(InkColour);
    // Lets the title take the width the icon leaves free in the row.
    title->GetComponent<RectTransform>()->Object().AddComponent<LayoutElement>()->SetFlexibleSize(Axis::Horizontal, 1);
    auto caption = UiBuilder::CreateRect(cardRect.Object(), "Caption").Object().AddComponent<Text>();
    caption->SetText("Stereo video · 4:12");
    caption->SetFontSize(13);
    caption->SetColour({0.35f, 0.38f, 0.43f, 1});
    scene.Load();
    // Taken after loading and before the only step, so the difference is what one frame draws.
    const auto before = UiStatistics::Get();
    ASSERT_TRUE(Step());
    SaveScreenshot("card");

    EXPECT_EQ(UiStatistics::Get().drawCalls - before.drawCalls, 1u) << "shapes, icon and texts share one batch";
    EXPECT_EQ(icon->LineCount(), 1);
    EXPECT_LT(icon->DrawnWidth(), 30) << "the name became one icon, not a word";
    // Counts near matches, since smoothed letter edges blend with the card. The caption's grey,
    // about (89, 97, 110) in bytes, is well apart from the ink.
    EXPECT_GT(CountNear(Ink, 0, 0, Width, Height), 100) << "the title's ink is on the card";
    // At scale 1.5 the card is 330 pixels high, its top 165 above the centre. Less 18 of padding,
    // the picture runs from 147 above the centre down about 182 pixels, so 80 above is well inside
    // it.
    EXPECT_EQ(At(Width / 2, Height / 2 + 80), Accent) << "the picture fills the card's width at the top";
}

} // namespace

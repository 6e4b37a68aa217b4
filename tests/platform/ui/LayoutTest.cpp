#include "UiScene.h"

#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

constexpr Pixel Accent{61, 123, 255, 255};

// A screen as the app builds one: a bar of three equal buttons along the top, a grid of cards under it and
// a round button at the bottom-right corner, laid out at each framebuffer size and display scale.
class LayoutTest : public UiScene {
protected:
    void Build() {
        topBar = &UiBuilder::CreateRect(*root, "Top bar");
        topBar->SetAnchors({0, 1}, {1, 1});
        topBar->SetPivot({0.5f, 1});
        topBar->SetSizeDelta({0, 56});
        auto row = topBar->Object().AddComponent<HorizontalLayoutGroup>();
        row->SetPadding({8, 8, 8, 8});
        row->SetSpacing(8);
        for (int i = 0; i < 3; ++i) {
            RectTransform& button = UiBuilder::CreateRect(topBar->Object(), "Button");
            auto element = button.Object().AddComponent<LayoutElement>();
            element->SetFlexibleSize(Axis::Horizontal, 1);
            element->SetFlexibleSize(Axis::Vertical, 1);
            buttons.push_back(&button);
        }
        RectTransform& content = UiBuilder::CreateStretched(*root, "Content", {0, 0, 56, 0});
        grid = content.Object().AddComponent<GridLayoutGroup>().get();
        grid->SetPadding({16, 16, 16, 16});
        grid->SetSpacing({16, 16});
        grid->SetCellSize({280, 180});
        grid->SetCellFit(GridCellFit::StretchColumns, 9 / 16.0f);
        for (int i = 0; i < 6; ++i) cards.push_back(&UiBuilder::CreateRect(content.Object(), "Card"));
        // A 16:9 picture across the top of the first card, and a duration badge as wide as its words.
        picture = &UiBuilder::CreateRect(cards[0]->Object(), "Picture");
        picture->SetAnchors({0, 1}, {1, 1});
        picture->SetPivot({0.5f, 1});
        picture->SetSizeDelta({0, 10});
        auto aspect = picture->Object().AddComponent<AspectRatioFitter>();
        aspect->SetMode(AspectMode::WidthControlsHeight);
        aspect->SetRatio(16 / 9.0f);
        badge = &UiBuilder::CreateAnchored(picture->Object(), "Badge", {1, 0}, {10, 10}, {-8, 8});
        badgeText = badge->Object().AddComponent<Text>().get();
        badgeText->SetText("12:34");
        auto fitter = badge->Object().AddComponent<ContentSizeFitter>();
        fitter->SetFit(Axis::Horizontal, FitMode::PreferredSize);
        fitter->SetFit(Axis::Vertical, FitMode::PreferredSize);
        corner = &UiBuilder::CreateAnchored(*root, "Round button", {1, 0}, {44, 44}, {-16, 16});
        corner->Object().AddComponent<Image>()->SetColour({61 / 255.0f, 123 / 255.0f, 1, 1});
    }
    // The rect's corners in framebuffer pixels: left, bottom, right, top.
    static Vec4 Pixels(const RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    RectTransform* topBar = nullptr;
    RectTransform* picture = nullptr;
    RectTransform* badge = nullptr;
    Text* badgeText = nullptr;
    RectTransform* corner = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> buttons;
    std::vector<RectTransform*> cards;
};

TEST_F(LayoutTest, AnchorsAndGroupsPlaceEveryPartAtEachSizeAndScale) {
    struct Case {
        int width, height;
        float scale;
        int columns;
        float cellWidth; // units
    };
    const std::vector<Case> cases = {
        {360, 640, 1, 1, 328},   // a phone upright: one column, as wide as the screen allows
        {1280, 720, 2, 2, 296},  // the same width in units but twice as dense, on its side: two columns
        {2560, 1440, 1, 8, 302}, // a large desktop: eight
        {400, 400, 1, 1, 368},
    };
    Build();
    scene.Load();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height << " at " << test.scale);
        CanvasScaler::SetDisplayScale(test.scale);
        renderer->SetFramebufferSize(test.width, test.height);
        ASSERT_TRUE(Step());
        const float s = test.scale, width = test.width / s, height = test.height / s;
        const auto near = [&](Vec4 actual, Vec4 expected) {
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i] * s, 0.01f) << "edge " << i;
        };
        near(Pixels(*topBar), {0, height - 56, width, height});
        near(Pixels(*corner), {width - 60, 16, width - 16, 60});
        const float buttonWidth = (width - 16 - 16) / 3;
        near(Pixels(*buttons[1]), {8 + buttonWidth + 8, height - 48, 8 + 2 * buttonWidth + 8, height - 8});
        EXPECT_EQ(grid->Columns(), test.columns);
        const float cellHeight = 180 + (test.cellWidth - 280) * 9 / 16;
        const int column = 1 % test.columns, row = 1 / test.columns;
        const float left = 16 + column * (test.cellWidth + 16), top = height - 72 - row * (cellHeight + 16);
        near(Pixels(*cards[1]), {left, top - cellHeight, left + test.cellWidth, top});
        EXPECT_NEAR(picture->Size().x, test.cellWidth, 0.01f);
        EXPECT_NEAR(picture->Size().y, test.cellWidth * 9 / 16, 0.01f) << "the picture keeps 16:9";
        const Vec2 words = badge->Size();
        EXPECT_GT(words.x, 20);
        EXPECT_LT(words.x, 60);
        EXPECT_GT(words.y, 12);
        EXPECT_LE(badgeText->DrawnWidth(), words.x + 0.5f) << "the badge is as wide as its words";
        EXPECT_NEAR(Pixels(*badge).z, Pixels(*picture).z - 8 * s, 0.01f) << "inside the picture's corner";
        EXPECT_TRUE(RectQueries::ContainsScreenPoint(*corner, Vec2{width - 38, 38} * s, nullptr));
        EXPECT_FALSE(RectQueries::ContainsScreenPoint(*corner, Vec2{width - 15, 38} * s, nullptr));
        if (test.width <= Width && test.height <= Height) {
            EXPECT_EQ(At(static_cast<int>((width - 38) * s), static_cast<int>(38 * s)), Accent) << "drawn where placed";
        }
    }
}

} // namespace

namespace {

// A picture fitted inside a grid's cell, whose height the grid settles only in the vertical pass: the first
// layout already gives it its shape, so that it is not left without width until something else lays out again.
TEST_F(LayoutTest, APictureFittedInACellHasItsShapeAfterTheFirstLayout) {
    RectTransform& content = UiBuilder::CreateStretched(*root, "Content");
    auto cells = content.Object().AddComponent<GridLayoutGroup>();
    cells->SetCellSize({320, 90});
    RectTransform& cell = UiBuilder::CreateRect(content.Object(), "Cell");
    RectTransform& fitted = UiBuilder::CreateStretched(cell.Object(), "Picture");
    auto aspect = fitted.Object().AddComponent<AspectRatioFitter>();
    aspect->SetMode(AspectMode::FitInParent);
    aspect->SetRatio(16 / 9.0f);
    scene.Load();
    Step();
    EXPECT_FLOAT_EQ(fitted.Size().x, 160);
    EXPECT_FLOAT_EQ(fitted.Size().y, 90);
}

} // namespace

/*
 * Draws text offscreen and checks it by counting whitish pixels in an area and by asking the text
 * for its line count and drawn width. The last test compares the UI's work counters before and
 * after a change instead. Texts are added first, then the scene is loaded and stepped, as there
 * are no pixels to read before a frame is drawn.
 */
#include "UiScene.h"

#include "platform/ui/Text.h"

using namespace Platform;

namespace {

constexpr Pixel White{255, 255, 255, 255};

class TextTest : public UiScene {
protected:
    // A white text in a rect at (x, y) from the bottom-left corner, in units (scale 1).
    Text& AddText(std::string words, Rect rect, TextStyle style = {}) {
        RectTransform& placed =
            UiBuilder::CreateAnchored(*root, "Text", {0, 0}, {rect.width, rect.height}, {rect.x, rect.y});
        auto text = placed.Object().AddComponent<Text>(std::move(style));
        text->SetText(std::move(words));
        return *text;
    }
    // With a tolerance of 120 each colour channel must be at least 135, so the dark background is
    // not counted, while the brighter part of a glyph's soft edge is.
    int InkIn(Rect rect) const {
        return CountNear(White, static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                         static_cast<int>(rect.height), 120);
    }
};

TEST_F(TextTest, DrawsInItsRectWrapsAtItsWidthAndEllipsisKeepsWithin) {
    const std::string words = "The quick brown fox jumps over the lazy dog";
    Text& wide = AddText(words, {10, 340, 380, 40});
    Text& narrow = AddText(words, {10, 160, 120, 160});
    TextStyle clipped;
    clipped.wrap = TextWrap::NoWrap;
    clipped.overflow = TextOverflow::Ellipsis;
    Text& ellipsis = AddText(words, {10, 100, 120, 30}, clipped);
    scene.Load();
    ASSERT_TRUE(Step());
    SaveScreenshot("text");

    EXPECT_GT(InkIn({10, 340, 380, 40}), 150) << "pixels of the text's colour where the text is";
    EXPECT_EQ(wide.LineCount(), 1);
    EXPECT_GE(narrow.LineCount(), 3) << "a narrower rect gives more lines";
    EXPECT_GT(InkIn({10, 160, 120, 160}), 150);
    // The rect ends at x = 10 + 120 = 130; starting at 131 leaves one column for a soft edge.
    EXPECT_EQ(InkIn({131, 160, 120, 160}), 0) << "wrapped lines stay within the width";
    EXPECT_EQ(ellipsis.LineCount(), 1);
    EXPECT_LE(ellipsis.DrawnWidth(), 120);
    EXPECT_GT(InkIn({10, 100, 120, 30}), 50);
    EXPECT_EQ(InkIn({131, 100, 200, 30}), 0) << "the ellipsis keeps the line within its width";
}

TEST_F(TextTest, AnyScriptDrawsAndBadInputIsHarmless) {
    struct Case {
        const char* name;
        std::string words;
    };
    // The bytes ff and fe cannot occur in UTF-8, and c3 opens a two-byte sequence that the space
    // cuts short. The string is built with an explicit length, as it would otherwise end at the
    // inner NUL; the 1 taken off is the literal's closing NUL.
    constexpr char invalid[] = "ok \xff\xfe\xc3 ok\0end";
    const std::vector<Case> cases = {
        {"Cyrillic", "Настройки"},
        {"Chinese", "设置与视频"},
        {"Arabic", "الإعدادات"},
        {"invalid UTF-8 and a NUL", std::string(invalid, sizeof invalid - 1)},
    };
    std::vector<Text*> texts;
    float y = 330;
    for (const Case& test : cases) {
        texts.push_back(&AddText(test.words, {10, y, 380, 40}));
        y -= 60;
    }
    Text& markup = AddText("<b>Title</b>", {10, 40, 380, 30});
    Text& plain = AddText("Title", {10, 10, 380, 30});
    scene.Load();
    ASSERT_TRUE(Step());
    SaveScreenshot("scripts");

    // Walks down the same rows as above, 330, 270, 210 and 150, so each count covers its own
    // case's rect.
    y = 330;
    for (size_t i = 0; i < cases.size(); ++i, y -= 60) {
        EXPECT_GT(InkIn({10, y, 380, 40}), 40) << cases[i].name << " draws something";
        EXPECT_EQ(texts[i]->LineCount(), 1) << cases[i].name;
    }
    // The seven characters of the tags must take up room themselves; a margin of 20 rules out a
    // title that is merely a little wider.
    EXPECT_GT(markup.DrawnWidth(), plain.DrawnWidth() + 20) << "markup shows as typed";
}

TEST_F(TextTest, SettingTheSameTextDoesNoWorkAndAFrameWithoutChangeNeitherLaysOutNorDraws) {
    Text& title = AddText("Gallery", {10, 10, 200, 40});
    scene.Load();
    ASSERT_TRUE(Step());
    // A copy, not a reference, so it keeps these counts while later frames add to the live ones.
    const auto settled = UiStatistics::Get();
    EXPECT_FALSE(Step()) << "nothing changed";
    title.SetText("Gallery");
    EXPECT_FALSE(Step()) << "the same text";
    EXPECT_EQ(UiStatistics::Get().textRenders, settled.textRenders);
    EXPECT_EQ(UiStatistics::Get().layoutPasses, settled.layoutPasses);
    EXPECT_EQ(UiStatistics::Get().geometryBuilds, settled.geometryBuilds);
    EXPECT_EQ(UiStatistics::Get().drawCalls, settled.drawCalls);

    title.SetText("Files");
    ASSERT_TRUE(Step());
    EXPECT_EQ(UiStatistics::Get().textRenders, settled.textRenders + 1);
    EXPECT_EQ(UiStatistics::Get().layoutPasses, settled.layoutPasses + 1);
    title.SetColour({1, 0, 0, 1});
    ASSERT_TRUE(Step()) << "a colour redraws";
    // Still one more than the settled count: that one came from the new words, so the colour added
    // none.
    EXPECT_EQ(UiStatistics::Get().textRenders, settled.textRenders + 1) << "without drawing the words again";
    EXPECT_EQ(UiStatistics::Get().layoutPasses, settled.layoutPasses + 1) << "or laying out";
    EXPECT_FALSE(Step());
}

} // namespace

/*
 * Checks, mostly by a table of cases, that a text is cut to a number of UTF-16 units without
 * splitting what a reader sees as one character.
 */
#include "views/widgets/TextShortening.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    std::string text;
    // The three dots are not counted: 81 units with a limit of 80 give 83.
    std::size_t maxUnits;
    std::string expected;
};

TEST(TextShortening, CutsAtTheLimitButNeverInsideACharacter) {
    const std::string eighty(80, 'a');
    // U+1F600, one code point of two UTF-16 units; U+0301 a combining acute accent; U+200D a zero-width joiner.
    const std::string face = "\xF0\x9F\x98\x80", accent = "\xCC\x81", joiner = "\xE2\x80\x8D";
    // A cut that would split a character moves back. After 79 letters the limit of 80 falls inside
    // the pair, so 79 units stay; in the joined emoji 4 falls after the first face, but the joiner
    // ties it to the second, so only "ab" stays.
    const Case cases[] = {
        {"80 units stay whole", eighty, 80, eighty},
        {"81 units keep 80", eighty + "b", 80, eighty + "..."},
        {"Cyrillic counts one unit a letter", std::string(3, ' ') + "Привет", 9, "   Привет"},
        {"Cyrillic beyond the limit", "Привет мир", 6, "Привет..."},
        {"a pair that would straddle the limit goes whole", std::string(79, 'a') + face + "z", 80,
         std::string(79, 'a') + "..."},
        {"a pair inside the limit counts two", std::string(78, 'a') + face + "z", 80,
         std::string(78, 'a') + face + "..."},
        {"a letter keeps its accent", std::string(79, 'a') + "e" + accent + "z", 80, std::string(79, 'a') + "..."},
        {"joined emoji go together", "ab" + face + joiner + face + "cd", 4, "ab..."},
        {"an invalid byte counts one unit and is not split off",
         "ab\xFF"
         "cd",
         3, "ab\xFF..."},
        {"a cut-off sequence at the end", "abc\xE2\x80", 4, "abc\xE2..."},
        {"empty", "", 80, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TextShortening::Shorten(test.text, test.maxUnits), test.expected) << test.name;
}

TEST(TextShortening, CountsUtf16Units) {
    EXPECT_EQ(TextShortening::Utf16Length("abc"), 3u);
    EXPECT_EQ(TextShortening::Utf16Length("Привет"), 6u);
    EXPECT_EQ(TextShortening::Utf16Length("\xF0\x9F\x98\x80"), 2u);
    // Neither byte can start a character, so each counts as one unit.
    EXPECT_EQ(TextShortening::Utf16Length("\xFF\xFE"), 2u);
}

} // namespace

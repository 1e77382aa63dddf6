/*
 * Two text functions are checked against tables of input and expected output, with the focus on
 * UTF-8 letters, control characters and bytes that are not valid UTF-8.
 */
#include "core/text_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace zoo {
namespace {

TEST(CapitalizeWords, UnderscoresCapitalsAndLatinLetters) {
    struct Case {
        std::string text, expected;
    };
    // A run of capitals counts as one word up to the capital that starts the next, so "HTMLParser"
    // splits before the P and the rest is lowered. The literals with \xff are cut in two because b
    // is a hex digit and would otherwise be read as part of the escape.
    const Case cases[] = {
        {"savanna", "Savanna"},
        {"SUB_TROPICAL", "Sub Tropical"},
        {"subTropical", "Sub Tropical"},
        {"HTMLParser", "Html Parser"},
        {"woodland floor", "Woodland Floor"},
        {"acácia", "Acácia"},
        {"ÁRVORE_ÚMIDA", "Árvore Úmida"},
        {"pinheiroÉlfico", "Pinheiro Élfico"},
        {"straße", "Straße"},
        {"3 trees", "3 Trees"},
        {"", ""},
        {std::string("a\xff"
                     "b"),
         std::string("A\xff"
                     "b")},  // a bad byte stays as it is
    };
    for (const Case& c : cases) EXPECT_EQ(capitalize_words(c.text), c.expected) << c.text;
}

TEST(CleanPlayerName, DropsControlsAndBadBytesAndKeepsAtMostTheCharacters) {
    struct Case {
        std::string what, typed;
        std::size_t most;
        std::string expected;
    };
    // The limit counts characters: five é take ten bytes, and a limit of 3 keeps three of them,
    // six bytes. Dropped characters leave no space behind, and format marks such as %s and {0}
    // stay as typed.
    const Case cases[] = {
        {"as typed", "Dona Capivara %s {0}", 32, "Dona Capivara %s {0}"},
        {"controls", "Ze\nbra\t\x7f!", 32, "Zebra!"},
        {"C1 control",
         "a\xc2\x85"
         "b",
         32, "ab"},
        {"bad byte",
         "a\xff"
         "b",
         32, "ab"},
        {"cut by characters, not bytes", "ééééé", 3, "ééé"},
        {"exactly the most", "abc", 3, "abc"},
        {"empty", "", 32, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(clean_player_name(c.typed, c.most), c.expected) << c.what;
}

}  // namespace
}  // namespace zoo

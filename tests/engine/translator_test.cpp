/*
 * Checks how translation tables are loaded from CSV and looked up, then how numbered placeholders
 * are filled in. The fixture writes each table to a temporary folder and loads it into one
 * translator, so a second load within a test shows what is kept and what is replaced. Captured log
 * lines are compared as well, often with their exact text and order. `en` is the starting locale,
 * the fallback for empty cells and a required column.
 */
#include "engine/translator.h"

#include "engine/file_io.h"
#include "engine/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Translator;

namespace {

// GoogleTest builds a new fixture for each test, so no table or log line carries over from one
// test to the next.
class TranslatorTest : public ::testing::Test {
  protected:
    // Loads `csv` as texts.csv, keeping what was logged.
    bool load(const std::string& csv) {
        // The expected log messages begin with this file name, and a later load in the same test
        // overwrites the file.
        const auto file = folder_.path() / "texts.csv";
        // ASSERT_TRUE would not compile here, as it needs a function that returns void.
        EXPECT_TRUE(engine::write_file_atomic(file, csv));
        return translator_.load(file);
    }

    TempFolder folder_;
    engine::LogCapture log_;
    Translator translator_;
};

}  // namespace

TEST_F(TranslatorTest, ShippedTableLoadsCleanly) {
    EXPECT_TRUE(translator_.load(ZOO_DATA_DIR "/translations/texts.csv"));
    EXPECT_EQ(translator_.loaded_locales(), (std::vector<std::string>{"en", "pt"}));
    // The message after << is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

TEST_F(TranslatorTest, QuotedFieldsFollowRfc4180) {
    // One table holds the awkward but valid cases: a byte order mark, mixed line endings, blank
    // lines, doubled quotes, line breaks inside quotes, a row of empty cells, a short row and a
    // last line without a newline. None of them may be logged.
    ASSERT_TRUE(
        load("\xEF\xBB\xBFkey,en,pt\r\n"
             "\r\n"
             "GREETING,\"Hello, visitor\",\"Olá, visitante\"\r\n"
             "QUOTE,\"She said \"\"hi\"\"\",\"\"\"\"\n"
             "\n"
             "TWO_LINES,\"first\r\nsecond\",\"primeira\nsegunda\"\n"
             ",,\n"
             "SHORT,only english\n"
             "EMPTY_EN,,so português"));
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
    EXPECT_EQ(translator_.loaded_locales(), (std::vector<std::string>{"en", "pt"}));

    EXPECT_EQ(translator_.tr("GREETING"), "Hello, visitor");
    EXPECT_EQ(translator_.tr("QUOTE"), "She said \"hi\"");
    // The CRLF inside the quotes comes back as a plain \n.
    EXPECT_EQ(translator_.tr("TWO_LINES"), "first\nsecond");
    // The key exists, so its empty `en` text is returned rather than the key.
    EXPECT_EQ(translator_.tr("EMPTY_EN"), "");

    ASSERT_TRUE(translator_.set_locale("pt"));
    EXPECT_EQ(translator_.locale(), "pt");
    EXPECT_EQ(translator_.tr("GREETING"), "Olá, visitante");
    // Of the four quotes in the file, the outer two enclose the field and the inner pair stands
    // for one quote.
    EXPECT_EQ(translator_.tr("QUOTE"), "\"");
    EXPECT_EQ(translator_.tr("TWO_LINES"), "primeira\nsegunda");
    EXPECT_EQ(translator_.tr("SHORT"), "only english") << "an empty cell falls back to en";
    EXPECT_EQ(translator_.tr("EMPTY_EN"), "so português");
}

TEST_F(TranslatorTest, UnknownLocaleKeepsTheCurrentOne) {
    ASSERT_TRUE(load("key,en,pt\nYES,yes,sim\n"));
    ASSERT_TRUE(translator_.set_locale("pt"));
    EXPECT_FALSE(translator_.set_locale("fr"));
    EXPECT_EQ(translator_.locale(), "pt");
    EXPECT_EQ(translator_.tr("YES"), "sim");
    EXPECT_EQ(log_.lines(), std::vector<std::string>{"unknown locale: fr"});

    // `en` is now the third column, so columns have to be matched by their header and not by
    // position.
    ASSERT_TRUE(load("key,de,en\nYES,ja,yes\n"));
    EXPECT_EQ(translator_.locale(), "en") << "a new table without the locale falls back to en";
    EXPECT_EQ(translator_.tr("YES"), "yes");
}

TEST_F(TranslatorTest, MissingKeyShowsTheKeyAndIsLoggedOnce) {
    ASSERT_TRUE(load("key,en,pt\n"));
    EXPECT_EQ(translator_.tr("NO_SUCH_TEXT"), "NO_SUCH_TEXT");
    EXPECT_EQ(translator_.tr("NO_SUCH_TEXT"), "NO_SUCH_TEXT");
    EXPECT_EQ(translator_.tr("OTHER"), "OTHER");
    // Three lookups of two missing keys leave two lines, in the order the keys were first asked
    // for.
    EXPECT_EQ(log_.lines(),
              (std::vector<std::string>{"missing translation: NO_SUCH_TEXT", "missing translation: OTHER"}));

    Translator empty;
    EXPECT_EQ(empty.tr("ANY"), "ANY") << "an unloaded translator still answers";
    EXPECT_EQ(empty.locale(), "en");
}

TEST_F(TranslatorTest, BadRowsAreReportedByLineAndTheRestLoads) {
    // False here means that some rows were rejected; the good ones are loaded all the same.
    EXPECT_FALSE(
        load("key,en,pt\n"                     // 1
             "GOOD,good,bom\n"                 // 2
             "MULTI,\"one\ntwo\nthree\",um\n"  // 3-5
             "WIDE,a,b,c\n"                    // 6
             ",orphan,órfão\n"                 // 7
             "GOOD,again,de novo\n"            // 8
             "STRAY,\"closed\"tail,x\n"        // 9
             "AFTER,after,depois\n"            // 10
             "OPEN,\"never closed\n"           // 11
             "LOST,lost,perdido\n"));
    EXPECT_EQ(log_.lines(), (std::vector<std::string>{
                                "texts.csv:9: unexpected text after a closing quote",
                                "texts.csv:11: unterminated quoted field",
                                "texts.csv:6: more fields than the header",
                                "texts.csv:7: empty key",
                                "texts.csv:8: duplicate key GOOD",
                            }));
    // The first row of a duplicate key wins.
    EXPECT_EQ(translator_.tr("GOOD"), "good");
    EXPECT_EQ(translator_.tr("MULTI"), "one\ntwo\nthree");
    EXPECT_EQ(translator_.tr("AFTER"), "after");
}

TEST_F(TranslatorTest, UnusableFileKeepsThePreviousTable) {
    ASSERT_TRUE(load("key,en,pt\nYES,yes,sim\n"));
    // In turn: an empty file, blank lines only, a first column not called key, no `en` column, a
    // repeated locale and a column without a name.
    for (const char* bad : {"", "\n\n", "id,en,pt\nYES,no,não\n", "key,pt\nYES,não\n",
                            "key,en,en\nYES,no,no\n", "key,en,,pt\nYES,no,,não\n"}) {
        EXPECT_FALSE(load(bad)) << bad;
        EXPECT_EQ(translator_.tr("YES"), "yes") << bad;
    }
    EXPECT_EQ(log_.count("texts.csv:1:"), 6);

    EXPECT_FALSE(translator_.load(folder_.path() / "absent.csv"));
    EXPECT_EQ(log_.count("cannot read translations"), 1);
    EXPECT_EQ(translator_.loaded_locales(), (std::vector<std::string>{"en", "pt"}));
}

TEST(TranslatorFormat, PlaceholdersAreFilledByPosition) {
    const std::vector<std::string> values{"Leo", "3"};
    // Anything that isn't a number with a value stays as written. Doubling braces is no escape: in
    // {{0}} the inner {0} is filled and the outer pair remains.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{0} is {1} years old", "Leo is 3 years old"},
        {"{1}{0}{1}", "3Leo3"},
        {"no placeholders", "no placeholders"},
        {"{2} has no value", "{2} has no value"},
        {"{} {x} {-1} {0", "{} {x} {-1} {0"},
        {"{{0}}", "{Leo}"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::format(c.text, values), c.expected) << c.text;
    EXPECT_EQ(engine::format("{0}", {}), "{0}");
}

TEST(TranslatorFormat, PlayerTextIsNeverReadAsAFormat) {
    // The first value contains placeholders itself. Replacing {0} and then {1} across the whole
    // text would put "Sneaky" inside the zoo's name, so inserted text must not be scanned again.
    const std::vector<std::string> values{"My {1} zoo {0}", "Sneaky"};
    EXPECT_EQ(engine::format("Welcome to {0}, {1}!", values), "Welcome to My {1} zoo {0}, Sneaky!");
}

/*
 * Pins down how the name a player types becomes a save file's name. The name is first cleaned and
 * cut to a byte limit, then numbered if a save or a backup already holds it; a separate check
 * tells plain file names from those that could lead out of the folder. The numbering cases build
 * on each other, since each file written changes the next answer.
 */
#include "persistence/save_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/file_io.h"
#include "support/temp_folder.h"

namespace zoo {
namespace {

// Whether the text is whole UTF-8 characters throughout (no character cut in two).
bool is_whole_utf8(const std::string& text) {
    std::size_t index = 0;
    while (index < text.size()) {
        // A plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // pass for one-byte characters.
        const auto lead = static_cast<unsigned char>(text[index]);
        // The lead byte gives the length: 0xC3 is below 0xE0, so 2 bytes; 0xF0 is below none of
        // the bounds, so 4.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (index + length > text.size()) return false;
        for (std::size_t next = 1; next < length; ++next) {
            // Continuation bytes have the form 10xxxxxx; the mask keeps the two top bits to
            // compare.
            if ((static_cast<unsigned char>(text[index + next]) & 0xC0) != 0x80) return false;
        }
        index += length;
    }
    return true;
}

TEST(SaveFileName, TheTypedNameBecomesASafeFileName) {
    const std::string lion = "\xF0\x9F\xA6\x81";  // U+1F981, four bytes
    struct Case {
        const char* name;
        std::string typed;
        std::string cleaned;
    };
    // Separators turn into "_" while leading dots are dropped, which is how "../x" ends as "_x". A
    // device name gets its "_" before the first dot, as the part up to there is what counts.
    // \xC2\x85 is a control character of two bytes, and \xC0\xAF is an overlong form of "/" that
    // has to vanish, not turn into a separator.
    const Case cases[] = {
        {"a separator", "a/b", "a_b"},
        {"the other separator", "a\\b", "a_b"},
        {"a way out of the folder", "../x", "_x"},
        {"only dots", "..", "Zoo"},
        {"a hidden name", ".hidden", "hidden"},
        {"blanks around", " Zoo ", "Zoo"},
        {"a device name", "CON", "CON_"},
        {"a device name in small letters before a dot", "lpt9.backup", "lpt9_.backup"},
        {"a device name with a blank", "Nul ", "Nul_"},
        {"not a device name", "COM10", "COM10"},
        {"nothing", "", "Zoo"},
        {"blanks only", "   ", "Zoo"},
        {"control characters", "Zoo\n\t\x7F\xC2\x85 Park", "Zoo Park"},
        {"bytes that are not UTF-8", "Zo\xFFo\xC0\xAF", "Zoo"},
        {"an emoji", lion + " Lions", lion + " Lions"},
        {"accents", "Zoológico São Paulo", "Zoológico São Paulo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clean_save_name(c.typed), c.cleaned) << c.name;
    }
}

TEST(SaveFileName, ALongNameIsCutBetweenCharacters) {
    const std::string ascii(300, 'z');
    EXPECT_EQ(clean_save_name(ascii), std::string(kMaxSaveNameBytes - 1, 'z'));

    std::string emoji;
    for (int i = 0; i < 300; ++i) emoji += "\xF0\x9F\xA6\x81";
    // Zero to three leading letters shift the four-byte characters, so that the limit falls at
    // each possible place within one.
    for (const std::string& typed : {emoji, "x" + emoji, "xy" + emoji, "xyz" + emoji}) {
        const std::string cleaned = clean_save_name(typed);
        EXPECT_LE(cleaned.size(), kMaxSaveNameBytes);
        // The ASCII case shows that at most kMaxSaveNameBytes - 1 bytes are kept; giving up a
        // split character costs up to 3 more, which leaves at least kMaxSaveNameBytes - 4.
        EXPECT_GT(cleaned.size(), kMaxSaveNameBytes - 5);
        EXPECT_TRUE(is_whole_utf8(cleaned)) << typed.size();
    }
    // The first blank is the last byte that still fits, so trimming has to happen after the cut as
    // well.
    EXPECT_EQ(clean_save_name(std::string(kMaxSaveNameBytes - 2, 'z') + "  tail"),
              std::string(kMaxSaveNameBytes - 2, 'z'))
        << "no blank is left at the cut";
}

TEST(SaveFileName, ANewZooNeverTakesTheFileOfAnother) {
    TempFolder folder;
    EXPECT_EQ(new_save_file_name("a/b", folder.path()), "a_b.json");

    std::filesystem::create_directories(folder.path() / "backup");
    ASSERT_TRUE(engine::write_file_atomic(folder.path() / "a_b.json", "{}"));
    EXPECT_EQ(new_save_file_name("a/b", folder.path()), "a_b 2.json");
    EXPECT_EQ(new_save_file_name("a_b", folder.path()), "a_b 2.json") << "another zoo, the same cleaned name";
    // A deleted save leaves its backup behind: the name is still taken.
    ASSERT_TRUE(engine::write_file_atomic(folder.path() / "backup" / "a_b 2.json", "{}"));
    // "a_b 2.json" exists only in the backup folder here, yet the number moves on to 3.
    EXPECT_EQ(new_save_file_name("a_b", folder.path()), "a_b 3.json");
    EXPECT_EQ(new_save_file_name("", folder.path()), "Zoo.json");
}

TEST(SaveFileName, OnlyPlainNamesStayInTheSavesFolder) {
    // "..json" begins with dots but is neither "." nor "..", so it names an ordinary file.
    for (const char* name : {"Lakeside.json", "a b.json", "..json", "Zoo 2.json"}) {
        EXPECT_TRUE(is_plain_file_name(name)) << name;
    }
    for (const char* name : {"", ".", "..", "../x.json", "a/b.json", "a\\b.json", "/etc/passwd", "a\nb"}) {
        EXPECT_FALSE(is_plain_file_name(name)) << name;
    }
}

}  // namespace
}  // namespace zoo

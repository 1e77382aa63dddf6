/*
 * Turns a typed zoo name into a file stem by a chain whose order matters: characters are filtered,
 * the ends trimmed, the length cut, and device names marked last, so that each step sees what the
 * one before it left. Numbering then looks for a stem that neither the main file nor the backup
 * uses. The check for plain file names stands apart from the chain: it judges a finished name and
 * changes nothing.
 */
#include "persistence/save_file_name.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <system_error>

#include "engine/utf8.h"
#include "persistence/save_files.h"

namespace zoo {

namespace {

constexpr std::string_view kExtension = ".json";
constexpr std::array<std::string_view, 22> kReservedNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// The length of the well-formed UTF-8 character at the start of `text`, none for a bad byte.
std::optional<std::size_t> character_length(std::string_view text) {
    const std::optional<engine::Utf8Character> character = engine::next_utf8_character(text);
    if (!character) return std::nullopt;
    return character->length;
}

// `character` must be one well-formed character, as the decoded value is used unchecked;
// safe_characters tests `length` first for that reason.
bool is_control(std::string_view character) {
    return engine::is_control_character(engine::next_utf8_character(character)->code);
}

// Separators become "_"; control characters and bad bytes are dropped.
std::string safe_characters(std::string_view name) {
    std::string safe;
    while (!name.empty()) {
        const std::optional<std::size_t> length = character_length(name);
        // A bad byte counts as one byte long, so it is stepped over alone and decoding resumes at
        // the byte after it.
        const std::string_view character = name.substr(0, length.value_or(1));
        if (character == "/" || character == "\\") {
            safe += '_';
        } else if (length && !is_control(character)) {
            safe += character;
        }
        name.remove_prefix(character.size());
    }
    return safe;
}

void trim_blanks_and_leading_dots(std::string& name) {
    const std::size_t first = name.find_first_not_of(" .");
    name.erase(0, first == std::string::npos ? name.size() : first);
    // For a name that is empty by now, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // nothing is out of range.
    name.erase(name.find_last_not_of(' ') + 1);
}

// Cut to `limit` bytes between two characters.
void cut_to(std::string& name, std::size_t limit) {
    if (name.size() <= limit) return;
    // name[end] is the first byte to go. With limit 119 and a two-byte character at 118 and 119,
    // end moves back to 118 and the character is dropped whole.
    std::size_t end = limit;
    while (end > 0 && engine::is_utf8_continuation(static_cast<unsigned char>(name[end]))) --end;
    name.resize(end);
}

// "CON", "con.backup", "Lpt1 " and the like name devices on some systems: they get a "_" after the stem.
void avoid_device_name(std::string& name) {
    // "nul .txt" gives "nul ", then "nul" without its blank, and ends as "nul_ .txt".
    std::string_view stem = std::string_view(name).substr(0, name.find('.'));
    stem = stem.substr(0, stem.find_last_not_of(' ') + 1);
    const bool reserved = std::ranges::any_of(kReservedNames, [stem](std::string_view device) {
        return std::ranges::equal(
            stem, device, [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
    });
    if (reserved) name.insert(stem.size(), "_");
}

bool is_taken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string clean_save_name(std::string_view zoo_name) {
    std::string name = safe_characters(zoo_name);
    trim_blanks_and_leading_dots(name);
    cut_to(name, kMaxSaveNameBytes - 1);  // room for a device name's "_"
    // The cut may fall right after a blank inside the name, which would leave a new trailing
    // blank.
    name.erase(name.find_last_not_of(' ') + 1);
    avoid_device_name(name);
    return name.empty() ? std::string(kFallbackSaveName) : name;
}

std::string new_save_file_name(std::string_view zoo_name, const std::filesystem::path& saves_folder) {
    const std::string stem = clean_save_name(zoo_name);
    for (int number = 1;; ++number) {
        std::string name = stem + (number == 1 ? "" : " " + std::to_string(number)) + std::string(kExtension);
        const SaveFiles files = save_files_in(saves_folder, name);
        if (!is_taken(files.main) && !is_taken(files.backup)) return name;
    }
}

bool is_plain_file_name(std::string_view file_name) {
    if (file_name.empty() || file_name == "." || file_name == "..") return false;
    return std::ranges::none_of(file_name, [](char c) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would count as
        // below 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace zoo

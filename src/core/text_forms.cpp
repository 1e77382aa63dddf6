/*
 * Cleans typed names and turns identifiers into titles, working on whole UTF-8 characters rather
 * than bytes. capitalize_words() first cuts the text into pieces, so that the search for word
 * starts can look one character back and ahead; clean_player_name() needs no neighbours and goes
 * through the text once. Case is known for ASCII and Latin-1 only; other letters keep theirs.
 */
#include "core/text_forms.h"

#include <optional>
#include <vector>

#include "engine/utf8.h"

namespace zoo {

namespace {

// ASCII and Latin-1 letters; × and ÷ are no letters.
bool is_upper(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
}
bool is_lower(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= 0xDF && code <= 0xFF && code != 0xF7);
}
// ß and ÿ have no capital in Latin-1.
char32_t to_upper(char32_t code) {
    // Capitals lie 0x20 below their small letters: á (0xE1) gives Á (0xC1). The same step would
    // turn ß into ¿ and ÿ into ß.
    return is_lower(code) && code != 0xDF && code != 0xFF ? code - 0x20 : code;
}
char32_t to_lower(char32_t code) { return is_upper(code) ? code + 0x20 : code; }

// One character of a text: its bytes and, for well-formed UTF-8, its code.
struct Piece {
    std::string_view bytes;
    std::optional<char32_t> code;
};

// A byte that is not well-formed UTF-8 becomes a piece of its own without a code, so no byte is
// lost. The pieces view into `text`, which must outlive them.
std::vector<Piece> pieces_of(std::string_view text) {
    std::vector<Piece> pieces;
    while (!text.empty()) {
        const std::optional<engine::Utf8Character> character = engine::next_utf8_character(text);
        const std::size_t length = character ? character->length : 1;
        pieces.push_back({text.substr(0, length), character ? std::optional(character->code) : std::nullopt});
        text.remove_prefix(length);
    }
    return pieces;
}

bool upper_at(const std::vector<Piece>& pieces, std::size_t index) {
    return index < pieces.size() && pieces[index].code && is_upper(*pieces[index].code);
}
bool lower_at(const std::vector<Piece>& pieces, std::size_t index) {
    return index < pieces.size() && pieces[index].code && is_lower(*pieces[index].code);
}

// In "HTMLParser" the P starts a word, as a capital stands before it and a small letter after it;
// "ABC" stays whole. After an underscore the answer is false, so "SUB_TROPICAL" gets no second
// space.
bool starts_word(const std::vector<Piece>& pieces, std::size_t index) {
    if (index == 0 || !upper_at(pieces, index)) return false;
    return lower_at(pieces, index - 1) || (upper_at(pieces, index - 1) && lower_at(pieces, index + 1));
}

}  // namespace

std::string clean_player_name(std::string_view typed, std::size_t max_characters) {
    std::string name;
    std::size_t kept = 0;
    while (!typed.empty() && kept < max_characters) {
        const std::optional<engine::Utf8Character> character = engine::next_utf8_character(typed);
        const std::size_t length = character ? character->length : 1;
        // Dropped characters do not count: with a limit of 3, "a", a tab and "bcd" give "abc".
        if (character && !engine::is_control_character(character->code)) {
            name += typed.substr(0, length);
            ++kept;
        }
        typed.remove_prefix(length);
    }
    return name;
}

std::string capitalize_words(std::string_view text) {
    const std::vector<Piece> pieces = pieces_of(text);
    std::string result;
    bool at_word_start = true;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        if (piece.bytes == "_" || piece.bytes == " ") {
            result += ' ';
            at_word_start = true;
            continue;
        }
        if (starts_word(pieces, index)) {
            result += ' ';
            at_word_start = true;
        }
        if (piece.code) {
            result += engine::utf8_encode(at_word_start ? to_upper(*piece.code) : to_lower(*piece.code));
        } else {
            result += piece.bytes;
        }
        // A digit ends the word start too: "2ND" gives "2nd".
        at_word_start = false;
    }
    return result;
}

}  // namespace zoo

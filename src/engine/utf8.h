#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One well-formed UTF-8 character: its length in bytes and its code point.
struct Utf8Character {
    std::size_t length;
    char32_t code;
};

inline bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The well-formed UTF-8 character at the start of `text`; none for a bad byte or an empty text.
std::optional<Utf8Character> next_utf8_character(std::string_view text);

// C0 and C1 control characters and DEL.
bool is_control_character(char32_t code);

// The code point in UTF-8.
std::string utf8_encode(char32_t code);

}  // namespace engine

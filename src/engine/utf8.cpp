/*
 * Decodes the first UTF-8 character of a text and encodes single code points. Decoding takes the
 * length from the lead byte, gathers six bits from each continuation byte, and only then judges
 * the finished code. A caller can walk a text by advancing by the returned length; a failure gives
 * no length, so the caller must choose how far to skip.
 */
#include "engine/utf8.h"

namespace engine {

namespace {

// The first byte of a UTF-8 character: how long the character is, its own bits of the code, and the
// lowest code that needs this length (shorter forms of a code are not well-formed).
struct LeadByte {
    std::size_t length;
    char32_t bits;
    char32_t lowest;
};

std::optional<LeadByte> lead_byte(unsigned char byte) {
    if (byte < 0x80) return LeadByte{1, byte, 0};
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms of
    // ASCII, so none of them can lead.
    if (byte >= 0xC2 && byte <= 0xDF) return LeadByte{2, byte & 0x1Fu, 0x80};
    if (byte >= 0xE0 && byte <= 0xEF) return LeadByte{3, byte & 0x0Fu, 0x800};
    if (byte >= 0xF0 && byte <= 0xF4) return LeadByte{4, byte & 0x07u, 0x10000};
    return std::nullopt;
}

}  // namespace

std::optional<Utf8Character> next_utf8_character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<LeadByte> lead = lead_byte(static_cast<unsigned char>(text.front()));
    if (!lead || text.size() < lead->length) return std::nullopt;
    char32_t code = lead->bits;
    for (std::size_t index = 1; index < lead->length; ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (!is_utf8_continuation(byte)) return std::nullopt;
        // For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // E0 80 80 decodes to 0, below the 0x800 of its length, and is refused as overlong. F4 90 80
    // 80 passes the lead byte test but gives 0x110000, hence the upper limit.
    if (code < lead->lowest || code > 0x10FFFF || surrogate) return std::nullopt;
    return Utf8Character{lead->length, code};
}

bool is_control_character(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// The range is not checked, so the caller must pass a valid code point: a surrogate would yield
// three bytes that next_utf8_character refuses.
std::string utf8_encode(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

}  // namespace engine

/*
 * Hands a URL to SDL only after checking its scheme, its host part and each of its characters; a
 * refusal or an SDL failure is logged and gives false.
 */
#include "platform/open_link.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/log.h"

namespace platform {

namespace {

// The text after the scheme's "://", if the scheme is http or https in any case.
std::string_view after_web_scheme(std::string_view url) {
    for (std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        // The length check comes first so that the comparison cannot read past the end of a short
        // url.
        if (url.size() >= scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), url.begin(),
                       [](char s, char u) { return s == (u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u); })) {
            return url.substr(scheme.size());
        }
    }
    return {};
}

bool is_plain_character(char c) {
    // Unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative.
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7f;
}

}  // namespace

bool is_web_link(std::string_view url) {
    const std::string_view rest = after_web_scheme(url);
    // A rest of "host/page" gives "host"; without a delimiter the host is all of rest. A failed
    // scheme leaves rest empty, and so the host too.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && std::all_of(url.begin(), url.end(), is_plain_character);
}

bool open_link(std::string_view url) {
    const std::string text(url);
    if (!is_web_link(url)) {
        engine::log_line("Refused to open a link that is not a web link: " + text);
        return false;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        engine::log_line("Could not open link " + text + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zoo {

// A name as the player typed it, fit to keep and show: control characters and bytes that are not UTF-8
// are dropped, and the name is cut after `max_characters` characters.
std::string clean_player_name(std::string_view typed, std::size_t max_characters);

// "SUB_TROPICAL", "subTropical" and "sub tropical" all give "Sub Tropical": underscores become spaces, a
// word is split where a capital follows a small letter (and before the last capital of a run that a
// small letter follows, "HTMLParser" giving "Html Parser"), and each word gets a capital first letter and
// small letters after it. Letters of the Latin-1 range change case too ("ácia" gives "Ácia").
std::string capitalize_words(std::string_view text);

}  // namespace zoo

#pragma once

#include <string_view>

namespace platform {

// A web link that open_link() hands on: http or https, a host, and no spaces or control characters.
bool is_web_link(std::string_view url);

// Opens a web link in the system's browser, through SDL (no shell). Anything that is not a web link
// is refused with a log line. True when the system took the link.
bool open_link(std::string_view url);

}  // namespace platform

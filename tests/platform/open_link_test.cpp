/*
 * Checks which addresses count as web links, and that open_link turns down another kind with a
 * logged message.
 */
#include "platform/open_link.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/log.h"

namespace platform {
namespace {

TEST(OpenLink, OnlyWebLinksAreAccepted) {
    struct Case {
        std::string_view url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/zoo?x=1#top", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"https://", false},
        {"https:///path", false},
        {"https://?q", false},
        {"file:///etc/passwd", false},
        {"mailto:keeper@example.org", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"https://example.org/\x7f", false},
        {"httpss://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_web_link(c.url), c.accepted) << c.url;
}

TEST(OpenLink, RefusedLinkIsLoggedAndNotOpened) {
    // The capture has to exist before the call to catch its message.
    engine::LogCapture log;
    EXPECT_FALSE(open_link("file:///etc/passwd"));
    EXPECT_EQ(log.count("Refused to open a link that is not a web link: file:///etc/passwd"), 1);
}

}  // namespace
}  // namespace platform

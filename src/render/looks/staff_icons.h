#pragma once

#include "engine/color.h"
#include "engine/image.h"
#include "staff/staff.h"
#include "staff/staff_screen_parts.h"

namespace zoo {

// A member's own colours: skin and hair. The default is the look of an uncoloured portrait.
struct StaffTints {
    engine::Color skin = engine::Color::hex(0xe0ac84);
    engine::Color hair = engine::Color::hex(0x4b3322);
};

// The pictures over a member in the world, in world pixels on a side.
inline constexpr int kQuestIconSize = 14;
inline constexpr int kTiredIconSize = 12;

// The quest giver's exclamation mark on a golden badge with a tail pointing down at the member.
engine::Image make_quest_icon(int pixels);
// A sleepy "z z" in a pale bubble.
engine::Image make_tired_icon(int pixels);

// Square pictures for the staff screens, `pixels` on a side on a transparent ground.
// The head and shoulders of a member of the sheet `kind`, seen from the front, in `tints`.
engine::Image make_staff_portrait(STAFF_SHEETS kind, const StaffTints& tints, int pixels);

// The three pictures of the happiness icon: a red frown, a yellow straight mouth, a green smile.
engine::Image make_happiness_face(HAPPINESS_PICTURES face, int pixels);

// The icons of a station screen's tab buttons: its staff, as a zookeeper or a social-media member in the
// uncoloured look, and its marketing, a megaphone on a badge.
enum class StationTabIcon { ZOOKEEPERS, SOCIAL_MEDIA, MARKETING };
engine::Image make_station_tab_icon(StationTabIcon icon, int pixels);

}  // namespace zoo

/*
 * Turns a staff record's numbers and kind into what the staff screens show: a mood picture, a star
 * count, a portrait and a title key. The functions keep no state of their own; the portrait looks
 * its colours up in the shared colour lists. Kinds without a case of their own are treated as
 * zookeepers.
 */
#include "staff/staff_screen_parts.h"

#include <cmath>
#include <vector>

#include "core/color_refs.h"
#include "staff/staff_data.h"

namespace zoo {

namespace {

constexpr double kLowBelow = 0.6;
constexpr double kHighAbove = 1.4;
constexpr double kStarlessSkill = 0.7;
constexpr double kSkillPerStar = 0.1;
constexpr double kTenthsTolerance = 1e-9;

std::optional<engine::Color> color_at(const std::vector<engine::Color>& colors, int index) {
    // An index outside the list, negative ones included, gives no colour instead of reading past
    // the end.
    if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) return std::nullopt;
    return colors[static_cast<std::size_t>(index)];
}

}  // namespace

HAPPINESS_PICTURES happiness_picture(double happiness) {
    if (happiness < kLowBelow) return HAPPINESS_PICTURES::LOW;
    if (happiness > kHighAbove) return HAPPINESS_PICTURES::HIGH;
    return HAPPINESS_PICTURES::MEDIUM;
}

int skill_stars(double skill) {
    const double above = skill - kStarlessSkill;
    // Written as a negation so that a NaN skill also ends here with 0 stars and never reaches the
    // cast to int.
    if (!(above > 0.0)) return 0;
    // A skill of 0.95 is 0.25 above the base, which makes 2.5 tenths and so 2 stars.
    return static_cast<int>(std::floor(above / kSkillPerStar + kTenthsTolerance));
}

StaffPortrait staff_portrait(const StaffData& record, IdRefs::GENDERS picture_gender) {
    StaffPortrait portrait;
    portrait.male = picture_gender == IdRefs::GENDERS::MALE;
    switch (record.type) {
        case IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE:
            portrait.kind = PORTRAIT_KINDS::CHIEF_ZOOKEEPER;
            // Returns before the colour lookups, which leaves both colours empty.
            return portrait;
        case IdRefs::STAFF_TYPES::SOCIAL_MEDIA:
            portrait.kind = PORTRAIT_KINDS::SOCIAL_MEDIA;
            break;
        default:
            portrait.kind = PORTRAIT_KINDS::ZOOKEEPER;
            break;
    }
    portrait.skin_color = color_at(color_refs().skin_colors, record.skin_color_index);
    portrait.hair_color = color_at(color_refs().hair_colors, record.hair_color_index);
    return portrait;
}

std::string staff_kind_key(IdRefs::STAFF_TYPES type) {
    switch (type) {
        case IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE:
            return "UI_STAFF_CHIEF_ZOOKEEPER";
        case IdRefs::STAFF_TYPES::SOCIAL_MEDIA:
            return "UI_STAFF_SOCIAL_MEDIA";
        default:
            return "UI_STAFF_ZOOKEEPER";
    }
}

}  // namespace zoo

#pragma once

#include <compare>
#include <optional>
#include <string>

#include "core/id_refs.h"
#include "engine/color.h"

namespace zoo {

class StaffData;

// The three pictures of the happiness icon shared by the staff screens.
enum class HAPPINESS_PICTURES { LOW, MEDIUM, HIGH };

// Below 0.6 low, above 1.4 high, medium from 0.6 to 1.4 with both ends.
HAPPINESS_PICTURES happiness_picture(double happiness);

// Full stars of a skill: one per whole tenth above 0.7, without an upper limit. The tenths are counted
// with a small tolerance, so 1.4 shows 7 stars although 1.4 - 0.7 falls just short of 0.7 in binary.
int skill_stars(double skill);

enum class PORTRAIT_KINDS { ZOOKEEPER, SOCIAL_MEDIA, CHIEF_ZOOKEEPER };

// A staff member's portrait: the kind's picture for a picture gender, in the member's skin and hair
// colours; the chief zookeeper's picture is not coloured.
struct StaffPortrait {
    PORTRAIT_KINDS kind = PORTRAIT_KINDS::ZOOKEEPER;
    bool male = false;
    std::optional<engine::Color> skin_color;
    std::optional<engine::Color> hair_color;

    auto operator<=>(const StaffPortrait&) const = default;
};

// The portrait of the record's kind, male when `picture_gender` is MALE and female otherwise.
StaffPortrait staff_portrait(const StaffData& record, IdRefs::GENDERS picture_gender);

// "UI_STAFF_ZOOKEEPER", "UI_STAFF_CHIEF_ZOOKEEPER" or "UI_STAFF_SOCIAL_MEDIA".
std::string staff_kind_key(IdRefs::STAFF_TYPES type);

}  // namespace zoo

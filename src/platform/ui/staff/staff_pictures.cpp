#include "platform/ui/staff/staff_pictures.h"

#include "platform/ui/hud_icons.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/smile_face.h"
#include "platform/ui/theme.h"

namespace platform {

namespace {

namespace color = theme::color;

constexpr ImU32 kZookeeperBadge = IM_COL32(86, 140, 70, 255);
constexpr ImU32 kSocialMediaBadge = IM_COL32(70, 116, 170, 255);
constexpr ImU32 kChiefBadge = IM_COL32(196, 150, 48, 255);
constexpr ImU32 kChiefFigure = IM_COL32(255, 236, 190, 255);

ImU32 badge_color(zoo::PORTRAIT_KINDS kind) {
    switch (kind) {
        case zoo::PORTRAIT_KINDS::ZOOKEEPER:
            return kZookeeperBadge;
        case zoo::PORTRAIT_KINDS::SOCIAL_MEDIA:
            return kSocialMediaBadge;
        case zoo::PORTRAIT_KINDS::CHIEF_ZOOKEEPER:
            return kChiefBadge;
    }
    return kZookeeperBadge;
}

zoo::Helpers::LEVELS smile_level(zoo::HAPPINESS_PICTURES picture) {
    switch (picture) {
        case zoo::HAPPINESS_PICTURES::LOW:
            return zoo::Helpers::LEVELS::BAD;
        case zoo::HAPPINESS_PICTURES::MEDIUM:
            return zoo::Helpers::LEVELS::AVERAGE;
        case zoo::HAPPINESS_PICTURES::HIGH:
            return zoo::Helpers::LEVELS::GOOD;
    }
    return zoo::Helpers::LEVELS::AVERAGE;
}

}  // namespace

void draw_staff_portrait(ImDrawList& list, const zoo::StaffPortrait& portrait, ImVec2 centre, float size) {
    const float radius = size * 0.5f;
    const ImU32 badge = badge_color(portrait.kind);
    list.AddCircleFilled(centre, radius, badge);
    list.AddCircle(centre, radius, color::kPanelEdge, 0, size * 0.04f);
    const ImU32 skin = portrait.skin_color ? im_color(*portrait.skin_color) : kChiefFigure;
    const ImU32 hair = portrait.hair_color ? im_color(*portrait.hair_color) : kChiefFigure;
    draw_icon(list, HudIcon::PERSON, {centre.x, centre.y + size * 0.06f}, size * 0.62f, skin, badge);
    const float mark = size * 0.3f;
    const HudIcon gender = portrait.kind == zoo::PORTRAIT_KINDS::CHIEF_ZOOKEEPER ? HudIcon::EXCLAMATION
                           : portrait.male                                       ? HudIcon::MALE
                                                                                 : HudIcon::FEMALE;
    draw_icon(list, gender, {centre.x + radius * 0.68f, centre.y - radius * 0.68f}, mark, hair, badge);
}

void draw_happiness_face(ImDrawList& list, zoo::HAPPINESS_PICTURES picture, ImVec2 centre, float size) {
    draw_smile(list, centre, size * 0.5f, smile_level(picture));
}

void draw_skill_star(ImDrawList& list, ImVec2 centre, float size) {
    draw_star(list, centre, size * 0.5f, StarFill::FULL, color::kGold, color::kStarEmpty);
}

}  // namespace platform

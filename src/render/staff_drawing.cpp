#include "render/staff_drawing.h"

#include "render/walk_paths.h"
#include "staff/social_media_staff.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

// Taking a photo, a member faces what it photographs: the direction its behaviour gave it, which the
// member takes without turning (its cell still faces the way it came).
StaffSheetCell shown_cell(const Staff& member) {
    const auto* social = dynamic_cast<const SocialMediaStaff*>(member.staff_behavior());
    if (social && social->current_state() == IdRefs::SocialMediaStates::TAKING_PICTURES)
        return faced_towards(member.sheet_cell(), member.direction());
    return member.sheet_cell();
}

}  // namespace

void StaffDrawing::gather(const StaffManager& roster, const WorldRect& rect, int level) {
    staff_.begin_frame();
    sprites_.clear();
    paths_.clear();
    for (const auto& [type, members] : roster.staff_list()) {
        for (const auto& [id, owned] : members) {
            if (!owned || owned->is_removed()) continue;
            const Staff& member = *owned;
            if (member.draws_path() && member.agent())
                paths_.push_back(walk_path(member.position, member.path_ahead()));
            if (member.is_visible() && StaffSprites::area(member.position).meets(rect))
                add_member(member, level);
        }
    }
}

// Its layers, then its icons: one draw order and one place keep them in that order.
void StaffDrawing::add_member(const Staff& member, int level) {
    const engine::Vec2 at = member.position;
    const int order = member.z_index();
    const StaffTints tints = staff_tints_of(member.staff_data);
    for (const engine::Sprite& layer :
         staff_.member(member.staff_sprite(), shown_cell(member), tints, at, level))
        sprites_.emplace_back(at, layer, order);
    if (const std::optional<engine::Vec2> bob = member.quest_icon_offset())
        sprites_.emplace_back(at, staff_.quest_icon(at, *bob, level), order);
    if (member.is_tired()) sprites_.emplace_back(at, staff_.tired_icon(at, level), order);
}

}  // namespace zoo

/*
 * Goes through the groups once a frame, tells each one when it comes into view or leaves it, and
 * collects the sprites of the guests to draw. The list of shown groups carries over from one call
 * to the next, which is how a change is noticed.
 */
#include "render/group_drawing.h"

#include <unordered_set>

namespace zoo {

namespace {

// One guest in view is enough, hidden or not; gather() then adds all the group's visible guests,
// even those outside the rectangle.
bool shows(const PeepGroup& group, const WorldRect& rect) {
    for (const auto& guest : group.peeps())
        if (GuestSprites::area(guest->position).meets(rect)) return true;
    return false;
}

}  // namespace

void GroupDrawing::gather(std::span<const std::unique_ptr<PeepGroup>> groups, const WorldRect& rect,
                          int level) {
    guests_.begin_frame();
    sprites_.clear();
    std::unordered_set<const PeepGroup*> was_on_screen;
    // Handles whose group is gone are skipped. This must be read before the list is cleared for
    // the new frame.
    for (const engine::Handle<PeepGroup>& shown : on_screen_)
        if (shown) was_on_screen.insert(shown.get());
    on_screen_.clear();
    for (const auto& owned : groups) {
        if (!owned) continue;
        PeepGroup& group = *owned;
        const bool now = shows(group, rect);
        const bool before = was_on_screen.contains(&group);
        if (now && !before) group.on_screen_entered();
        if (!now && before) group.on_screen_exited();
        if (!now) continue;
        on_screen_.emplace_back(&group);
        for (const auto& guest : group.peeps())
            if (guest->is_sprite_visible()) add_guest(*guest, group.z_index(), level);
    }
}

// Its layers, then its bubbles: one draw order and one place keep them in that order.
void GroupDrawing::add_guest(const Peep& guest, int order, int level) {
    const engine::Vec2 at = guest.position;
    const GuestFrame frame{guest.sheet_row(), guest.sheet_column(), guest.flip_h()};
    const GuestTints tints{guest.body_color, guest.skin_color, guest.hair_color};
    for (const engine::Sprite& layer : guests_.guest(frame, tints, at, level))
        sprites_.emplace_back(at, layer, order);
    if (const std::optional<int> thought = guest.thought_bubble())
        sprites_.emplace_back(at, guests_.thought_bubble(*thought, at, level), order);
    // The offset moves only the picture; the sprite keeps the guest's own place for sorting.
    if (const std::optional<MoneyBubble> money = guest.money_bubble())
        sprites_.emplace_back(at, guests_.money_bubble(money->frame, at + money->offset, money->alpha, level),
                              order);
}

}  // namespace zoo

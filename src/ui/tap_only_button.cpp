/*
 * Tells a tap from a scroll by tracking one finger from press to release. The press records the
 * start, a drag can only spoil the tap, and the release reports it if nothing did.
 */
#include "ui/tap_only_button.h"

#include <variant>

namespace zoo {

void TapOnlyButton::handle(const engine::InputEvent& event) {
    if (const auto* press = std::get_if<engine::TouchPress>(&event)) on_press(*press);
    if (const auto* drag = std::get_if<engine::TouchDrag>(&event)) on_drag(*drag);
    if (const auto* release = std::get_if<engine::TouchRelease>(&event)) on_release(*release);
}

void TapOnlyButton::on_press(const engine::TouchPress& press) {
    // Further fingers are ignored until the first one lifts.
    if (finger_) return;
    finger_ = press.finger;
    start_ = press.position;
    moved_far_ = false;
}

void TapOnlyButton::on_drag(const engine::TouchDrag& drag) {
    if (drag.finger != finger_) return;
    // The flag stays set: a finger that strays 11 pixels and comes back still gives no tap.
    if (start_.distance_to(drag.position) > TAP_THRESHOLD) moved_far_ = true;
}

void TapOnlyButton::on_release(const engine::TouchRelease& release) {
    if (release.finger != finger_) return;
    finger_.reset();
    if (!moved_far_) button_tapped.emit();
}

}  // namespace zoo

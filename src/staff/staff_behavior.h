#pragma once

#include <functional>
#include <optional>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class StaffData;

// What a walking staff member does is decided by its behaviour, which tells the member where to go and
// what to show through these events; the member answers with the calls below.
class StaffBehavior : public engine::Object {
  public:
    ~StaffBehavior() override = default;

    // Called once, at the member's start-up, after `staff_data` is set.
    virtual void start() = 0;
    virtual void destination_reached() {}
    // Every step while the member's way to its target is closed.
    virtual void target_unreacheable() {}
    // After every reset of the member.
    virtual void reset_state() {}
    virtual void stop_speech() {}
    // The member now belongs to another station.
    virtual void station_changed() {}

    StaffData* staff_data = nullptr;
    std::function<engine::Vec2()> member_position;  // set by the member

    engine::Signal<engine::Vec2> destination_updated;
    engine::Signal<> stopped;
    engine::Signal<std::optional<engine::Vec2>> reset_staff;  // none: to the reset point
    engine::Signal<IdRefs::STAFF_ANIMATIONS> apply_animation;
    engine::Signal<engine::Vec2> set_direction;
    engine::Signal<engine::Vec2, bool> leap_towards;  // the target, and whether it is entering
    engine::Signal<> become_tired;
    engine::Signal<> remove_tired;
    engine::Signal<bool> set_visible;  // hidden inside a station
};

}  // namespace zoo

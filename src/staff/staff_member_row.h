#pragma once

#include <string>

#include "engine/object.h"
#include "engine/signal.h"
#include "staff/staff_screen_parts.h"

namespace zoo {

class Staff;

// A station screen's row of one member who works there: name, portrait and mood as it opened, and the
// fire (asked first), move and go-to buttons.
class StaffMemberRow : public engine::Object {
  public:
    explicit StaffMemberRow(Staff& member);

    Staff* member() const;
    const std::string& name() const { return name_; }
    const StaffPortrait& portrait() const { return portrait_; }
    HAPPINESS_PICTURES happiness() const { return happiness_; }

    // Asks "POPUP_CONFIRM_FIRING"; once confirmed the member is fired and the row raises `staff_removed`.
    void on_fire_pressed();
    // The station tool for this member, then `moving_staff`.
    void on_move_pressed();
    // The camera to the member, the screen closed, and the member's own screen opened.
    void on_go_to_pressed();

    engine::Signal<> staff_removed;
    engine::Signal<> moving_staff;

  private:
    engine::Handle<Staff> member_;
    std::string name_;
    StaffPortrait portrait_;
    HAPPINESS_PICTURES happiness_;
};

}  // namespace zoo

#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/signal.h"
#include "staff/staff_screen_parts.h"

namespace zoo {

class Staff;
class StaffStation;

// One line of the zoo-wide staff list: who the member is, its pay and mood as the row was built, and
// buttons to the member, to its station and to fire it (at once, without asking).
class StaffLedgerRow : public engine::Object {
  public:
    explicit StaffLedgerRow(Staff& member);

    Staff* member() const;
    const std::string& name() const { return name_; }
    const StaffPortrait& portrait() const { return portrait_; }
    const std::string& pay_text() const { return pay_text_; }
    // None for the chief zookeeper.
    std::optional<HAPPINESS_PICTURES> happiness() const { return happiness_; }
    bool station_button_visible() const { return !chief_; }
    // The chief zookeeper cannot be fired: its row has no fire button.
    bool fire_button_visible() const { return !chief_; }
    // Only while the member's station is listed.
    bool station_button_enabled() const;

    void on_go_to_member_pressed();
    void on_station_pressed();
    // Fires the member and raises `staff_fired`; the chief zookeeper refuses, and nothing is raised.
    void on_fire_staff_pressed();

    engine::Signal<StaffLedgerRow&> staff_fired;

  private:
    StaffStation* station() const;

    engine::Handle<Staff> member_;
    std::string name_;
    StaffPortrait portrait_;
    std::string pay_text_;
    std::optional<HAPPINESS_PICTURES> happiness_;
    bool chief_ = false;
};

}  // namespace zoo

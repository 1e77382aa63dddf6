/*
 * Copies a member's name, portrait and mood once, when the row is built, and turns its buttons
 * into signals and calls on the live member. The member is held through a handle, so a handler
 * does nothing once it has gone. Firing waits for the confirmation popup's answer, while moving
 * and going to the member act at once.
 */
#include "staff/staff_member_row.h"

#include <vector>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/json.h"
#include "engine/translator.h"
#include "staff/staff.h"

namespace zoo {

Staff* StaffMemberRow::member() const { return member_.get(); }

StaffMemberRow::StaffMemberRow(Staff& member)
    : member_(&member),
      name_(member.staff_data.personal_name),
      portrait_(staff_portrait(member.staff_data, member.staff_data.gender_icon)),
      happiness_(happiness_picture(member.staff_data.current_happiness())) {}

void StaffMemberRow::on_fire_pressed() {
    if (!member_) return;
    const std::vector<std::string> name{name_};
    const std::string question = engine::format(tr("POPUP_CONFIRM_FIRING"), name);
    // The row may be gone when the answer comes; the member is fired all the same.
    const ConfirmationCallback fire = [member = member_,
                                       row = engine::Handle<StaffMemberRow>(this)](const ConfirmationData&) {
        if (!member) return;
        member->fire_staff();
        // Raised after the firing, because the station screen answers it by rebuilding its rows
        // from the station's ids, which drops this row too.
        if (row) row->staff_removed.emit();
    };
    signal_bus().open_confirmation_popup.emit(fire, question, ConfirmationData::object());
}

void StaffMemberRow::on_move_pressed() {
    const Staff* member = member_.get();
    if (!member) return;
    ToolData tool;
    tool.staff_id = member->staff_data.id;
    tool.staff_type = member->staff_data.type;
    signal_bus().tool_selected.emit(IdRefs::TOOLS::SELECT_STATION, tool);
    // The station screen hides on this signal but does not close, so the row stays in its list.
    moving_staff.emit();
}

void StaffMemberRow::on_go_to_pressed() {
    const Staff* member = member_.get();
    if (!member) return;
    const engine::Handle<Staff> kept = member_;  // the row goes with the closed screen
    SignalBus& bus = signal_bus();
    bus.move_camera_to.emit(member->position);
    bus.popup_closed.emit();
    // Checked again, since the handlers of the two signals above ran in between.
    if (Staff* shown = kept.get()) bus.open_popup.emit(shown->position, shown);
}

}  // namespace zoo

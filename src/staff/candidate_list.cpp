/*
 * Turns the roster's hire list for one kind of staff into display rows and reports the row the
 * player picks. The constructor fixes the kind, subscribes to roster renewals and builds the first
 * rows; each later renewal builds them again from scratch. A pick goes out as a pointer to the
 * roster's own record, not as a copy.
 */
#include "staff/candidate_list.h"

#include <variant>

#include "core/engine_services.h"
#include "engine/input_bindings.h"
#include "engine/input_router.h"
#include "services/game_manager.h"
#include "staff/staff_data.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

// Only the press counts, so releasing the key does not draw a second list.
bool is_debug_update(const engine::InputEvent& event) {
    const auto* action = std::get_if<engine::ActionInput>(&event);
    return action && action->action == engine::action::kDebugUpdatePopup &&
           action->state == engine::KeyState::PRESSED;
}

// The row keeps the address of `record`, so pass an element of the roster's list, never a
// temporary. The salary shown is the expected one plus `kHiringRaise`.
CandidateRow candidate_row(const StaffData& record) {
    return {.record = &record,
            .name = record.personal_name,
            .age_text = tr("UI_STAFF_AGE") + ": " + std::to_string(record.age),
            .experience_text =
                tr("UI_STAFF_MONTHS_OF_EXPERIENCE") + ": " + std::to_string(record.months_of_experience),
            .salary_text = tr("UI_STAFF_EXPECTED_SALARY") + ": " +
                           std::to_string(record.expected_salary + StaffManager::kHiringRaise),
            .kind_key = staff_kind_key(record.type),
            .portrait = staff_portrait(record, record.gender_icon)};
}

}  // namespace

// Any type other than SOCIAL_MEDIA_BUILDING lists zookeepers.
CandidateList::CandidateList(IdRefs::BUILDING_TYPES building_type)
    : staff_type_(building_type == IdRefs::BUILDING_TYPES::SOCIAL_MEDIA_BUILDING
                      ? IdRefs::STAFF_TYPES::SOCIAL_MEDIA
                      : IdRefs::STAFF_TYPES::ZOOKEEPER) {
    connections_.push_back(staff_manager().staff_list_changed.connect([this] { build_list(); }));
    connections_.push_back(input_router().unhandled_input.connect([this](const engine::InputEvent& event) {
        if (game_manager().is_debug_mode && is_debug_update(event)) on_debug_update();
    }));
    // The signal reports only later renewals, so the first rows are built here.
    build_list();
}

// The rows point into the roster's list, which changes only by its renewal (heard here) and by a hire,
// after which the list is closed.
void CandidateList::build_list() {
    // Clearing comes before the lookup, so a kind without a list ends with no rows rather than
    // stale ones.
    rows_.clear();
    const auto& lists = staff_manager().available_to_hire();
    const auto list = lists.find(staff_type_);
    if (list == lists.end()) return;
    for (const StaffData& record : list->second) rows_.push_back(candidate_row(record));
}

void CandidateList::on_candidate_pressed(std::size_t row) {
    if (row >= rows_.size() || !rows_[row].record) return;
    staff_selected.emit(rows_[row].record);
}

// The roster's `staff_list_changed` rebuilds the rows.
void CandidateList::on_debug_update() { staff_manager().generate_hire_list(); }

}  // namespace zoo

/*
 * Shows one staff member and passes the player's orders on to it. The constructor copies the
 * record's texts, stars and thoughts once, then calls update(), which has to be called again to
 * refresh mood, energy and state. The member is held through a handle: when it has gone, the order
 * handlers do nothing and update() leaves the last values standing. The chief zookeeper is the
 * special case, with a fixed pay text and neither salary nor fire buttons.
 */
#include "staff/staff_screen.h"

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "services/display_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "staff/staff.h"
#include "staff/staff_zookeeper.h"
#include "ui/popup_template.h"

namespace zoo {

namespace {

// Scales energy points to the position on the colour bar: 50 points give 0.5.
constexpr double kEnergyColorPerPoint = 0.01;

bool is_zookeeper_kind(IdRefs::STAFF_TYPES type) {
    return type == IdRefs::STAFF_TYPES::ZOOKEEPER || type == IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE;
}

}  // namespace

Staff* StaffScreen::member() const { return member_.get(); }

StaffScreen::StaffScreen(Staff& popup_data_element) : member_(&popup_data_element) {
    const StaffData& record = popup_data_element.staff_data;
    // Set before write_pay_text() runs below, which chooses between the chief's text and the
    // salary by this flag.
    chief_ = record.type == IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE;
    zookeeper_kind_ = is_zookeeper_kind(record.type);
    portrait_picture_ = staff_portrait(record, record.gender_icon);
    title_key_ = staff_kind_key(record.type);
    name_ = record.personal_name;
    salary_buttons_visible_ = !chief_;
    fire_button_visible_ = !chief_;
    debug_tab_visible_ = game_manager().is_debug_mode;
    write_pay_text();
    fill_stats();
    // Translated here once, so thoughts the member has later do not appear on an open screen.
    for (const Thought& thought : popup_data_element.thoughts()) thoughts_.push_back(tr(thought.text));
    update();
}

void StaffScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    portrait_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    minimum_size_ = popup_minimum_size(display_manager(), orientation);
}

void StaffScreen::fill_stats() {
    const StaffData& record = member_->staff_data;
    experience_text_ =
        tr("UI_STAFF_MONTHS_OF_EXPERIENCE") + ": " + std::to_string(record.months_of_experience);
    hired_text_ = tr("UI_STAFF_HIRED_IN") + std::to_string(record.hired_year);
    // The sum is divided as a real number and the stars are cut afterwards: skills of 1.0, 1.2,
    // 0.8, 1.4 and 1.1 add up to 5.5, a mean of 1.1, which shows 4 stars.
    const double overall = (record.skill_moving_speed + record.skill_energy + record.skill_task_efficiency +
                            record.skill_decision + record.skill_task_speed) /
                           5.0;
    skill_rows_ = {{
        {"UI_STAFF_SKILL_OVERALL", skill_stars(overall)},
        {"UI_STAFF_SKILL_MOVING_SPEED", skill_stars(record.skill_moving_speed)},
        {"UI_STAFF_SKILL_ENERGY", skill_stars(record.skill_energy)},
        {"UI_STAFF_SKILL_EFFICIENCY", skill_stars(record.skill_task_efficiency)},
        {"UI_STAFF_SKILL_DECISION", skill_stars(record.skill_decision)},
        {"UI_STAFF_SKILL_WORK_SPEED", skill_stars(record.skill_task_speed)},
    }};
}

// When the member has gone, neither branch applies and the old text stays.
void StaffScreen::write_pay_text() {
    if (chief_) {
        pay_text_ = tr("UI_STAFF_CHIEF_SALARY");
    } else if (const Staff* member = member_.get()) {
        pay_text_ = Helpers::money_text(member->staff_data.current_salary());
    }
}

void StaffScreen::update() {
    const Staff* member = member_.get();
    if (!member) return;
    happiness_ = happiness_picture(member->staff_data.current_happiness());
    // Both tests are needed: the first guards the pointer, the second keeps energy and state empty
    // for kinds whose bar and state line are hidden.
    if (const StaffZooKeeper* keeper = member->zookeeper(); keeper && zookeeper_kind_) {
        energy_ = keeper->current_energy();
        state_key_ = "UI_STAFF_STATETEXT_" + std::string(IdRefs::name_of(keeper->current_state()));
    }
}

std::optional<double> StaffScreen::energy_fraction() const {
    if (!energy_) return std::nullopt;
    return *energy_ / StaffZooKeeper::maximum_energy;
}

engine::Color StaffScreen::energy_color() const {
    // Without a reading the colour is that of zero energy, whereas energy_fraction() returns
    // nothing.
    return color_refs().get_progress_bar_color_blue_green(energy_.value_or(0.0) * kEnergyColorPerPoint).tint;
}

void StaffScreen::on_close_pressed() { signal_bus().popup_closed.emit(); }

void StaffScreen::change_salary(int change) {
    Staff* member = member_.get();
    // The handler checks the flag itself, so a call that does not come from a visible button
    // cannot change the chief's pay.
    if (!salary_buttons_visible_ || !member) return;
    StaffData& record = member->staff_data;
    record.set_current_salary(record.current_salary() + change);
    // The text is read back from the record, not computed from the change, so it shows the clamped
    // salary when a limit was hit.
    write_pay_text();
}

void StaffScreen::on_return_pressed() {
    if (Staff* member = member_.get()) member->reset_staff();
}

void StaffScreen::on_fire_pressed() {
    Staff* member = member_.get();
    if (!fire_button_visible_ || !member) return;
    member->fire_staff();
    signal_bus().popup_closed.emit();
}

void StaffScreen::on_debug_path_pressed() {
    if (Staff* member = member_.get()) member->toggle_pathfinding();
}

}  // namespace zoo

/*
 * Runs the screen of one station: its member rows, hire slots, candidate list and delete button.
 * build_staff_list() is the centre: it runs on opening, after a hire and after a row reports a
 * firing, and derives rows, free slots and the delete state from the station's ids. Rows and the
 * candidate list report back through signals whose connections are kept beside them and cleared
 * before the objects are given up. Objects that may still be running a handler are freed through
 * the game clock. The ways of closing meet in close_once().
 */
#include "staff/staff_station_screen.h"

#include <cmath>

#include "buildings/staff_station.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/translator.h"
#include "services/display_manager.h"
#include "services/helpers.h"
#include "staff/staff_manager.h"
#include "ui/popup_template.h"

namespace zoo {

namespace {

std::string maintenance_amount(double maintenance) {
    // Whole amounts are passed on as integers and others as real numbers, so 200.0 goes as 200
    // while 12.5 stays 12.5.
    if (maintenance == std::floor(maintenance)) return Helpers::money_text(std::llround(maintenance));
    return Helpers::money_text(maintenance);
}

}  // namespace

StaffStationScreen::StaffStationScreen(StaffStation& popup_data_element) : station_(&popup_data_element) {
    const building_resource& record = *popup_data_element.building_res;
    social_media_ = record.building_type == IdRefs::BUILDING_TYPES::SOCIAL_MEDIA_BUILDING;
    title_ = tr(record.tr_name);
    if (record.base_maintenance > 0.0) {
        const std::vector<std::string> amount{maintenance_amount(record.base_maintenance)};
        maintenance_text_ = engine::format(tr("UI_BUILDING_MAINTENANCE"), amount);
    }
    hire_key_ = social_media_ ? "UI_SOCIAL_MEDIA_STATION_HIRE" : "UI_ZOOKEEPER_STATION_HIRE";
    // Runs before the marketing tab exists, so its refill is skipped on this first pass.
    build_staff_list();
    if (social_media_) marketing_tab_ = std::make_unique<MarketingTab>(popup_data_element);
    // The handler captures this, so the connection is kept in a member and belongs to the screen.
    stepped_ = game_clock().stepped.connect([this](double) { close_if_station_gone(); });
}

StaffStation* StaffStationScreen::station() const { return station_.get(); }

void StaffStationScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    portrait_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    minimum_size_ = popup_minimum_size(display_manager(), orientation);
}

void StaffStationScreen::on_tab_pressed(TABS tab) {
    if (tab == TABS::MARKETING && !social_media_) return;
    shown_tab_ = tab;
}

void StaffStationScreen::on_close_pressed() { close_once(); }

void StaffStationScreen::close_once() {
    if (closing_) return;
    // Set before the signal goes out, so a call that comes back here while it is being handled, or
    // on a later step, does not raise it twice.
    closing_ = true;
    signal_bus().popup_closed.emit();
}

void StaffStationScreen::close_if_station_gone() {
    if (!station_) close_once();
}

void StaffStationScreen::build_staff_list() {
    // The rows may be inside one of their own handlers: they go at the end of the step.
    row_connections_.clear();
    for (std::unique_ptr<StaffMemberRow>& row : member_rows_) game_clock().defer_free(std::move(row));
    // The loop has moved the rows out and left null pointers behind; these must go before new rows
    // are added.
    member_rows_.clear();
    if (marketing_tab_) marketing_tab_->refill();
    const StaffStation* station = station_.get();
    // With the station gone the list stays empty, and the slot count and delete state keep their
    // last values until the screen closes.
    if (!station) return;
    const IdRefs::STAFF_TYPES kind =
        social_media_ ? IdRefs::STAFF_TYPES::SOCIAL_MEDIA : IdRefs::STAFF_TYPES::ZOOKEEPER;
    for (const int id : station->staff()) {
        Staff* member = staff_manager().find_staff(kind, id);
        if (!member) {
            engine::log_line("ERROR - No staff");
            continue;
        }
        auto& row = member_rows_.emplace_back(std::make_unique<StaffMemberRow>(*member));
        row_connections_.push_back(row->staff_removed.connect([this] { build_staff_list(); }));
        // Hides the screen while the player picks a station for the member; the rows are kept.
        row_connections_.push_back(row->moving_staff.connect([this] { set_visible(false); }));
    }
    // Counted from the station's ids, not from the rows, so an id without a member still takes up
    // a place. With two ids, staff_slots - 2 slots remain, and never fewer than zero.
    hire_slots_ = std::max(0, StaffStation::staff_slots - static_cast<int>(station->staff().size()));
    delete_enabled_ = station->staff().empty();
}

void StaffStationScreen::on_hire_pressed() {
    const StaffStation* station = station_.get();
    if (!station || station->is_full()) return;
    // Drops a list that is still open, so there is one at most and its old connections cannot
    // fire.
    close_candidate_list();
    candidate_list_ = std::make_unique<CandidateList>(station->building_res->building_type);
    list_connections_.push_back(candidate_list_->staff_selected.connect(
        [this](const StaffData* record) { on_staff_selected(record); }));
    list_connections_.push_back(candidate_list_->closed.connect([this] { close_candidate_list(); }));
}

void StaffStationScreen::on_staff_selected(const StaffData* record) {
    close_candidate_list();
    signal_bus().hire_staff.emit(record, station_.get());
    // Comes after the hire signal so that the rebuild reads the station's ids once its handlers
    // have run.
    build_staff_list();
}

// The list may be inside one of its own handlers: it goes at the end of the step.
void StaffStationScreen::close_candidate_list() {
    list_connections_.clear();
    if (candidate_list_) game_clock().defer_free(std::move(candidate_list_));
}

void StaffStationScreen::on_delete_pressed() {
    if (!delete_enabled_ || !station_) return;
    const ConfirmationCallback remove =
        [station = station_, screen = engine::Handle<StaffStationScreen>(this)](const ConfirmationData&) {
            // Tested again when the answer comes: the station may have gone or taken on staff
            // while the question was open.
            if (!station || !station->staff().empty()) return;
            station->remove_building();
            // The screen has a handle of its own, because the station is removed even if the
            // screen has been closed meanwhile.
            if (screen) screen->close_once();
        };
    signal_bus().open_confirmation_popup.emit(remove, tr("POPUP_CONFIRM_REMOVE_BUILDING"),
                                              ConfirmationData::object());
}

}  // namespace zoo

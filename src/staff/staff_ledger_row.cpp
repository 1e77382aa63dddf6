/*
 * Builds one line of the staff list from a member and carries out its buttons. Texts, portrait and
 * mood are taken once in the constructor and do not follow later changes, while the station and
 * the member's position are looked up at each press. The member is held by a handle, so the
 * methods check it for null before use.
 */
#include "staff/staff_ledger_row.h"

#include "buildings/staff_station.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "services/helpers.h"
#include "staff/staff.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

// A gender other than MALE gets the FEMALE picture, so the portrait never depends on a random
// draw.
IdRefs::GENDERS ledger_picture_gender(IdRefs::GENDERS gender) {
    return gender == IdRefs::GENDERS::MALE ? IdRefs::GENDERS::MALE : IdRefs::GENDERS::FEMALE;
}

}  // namespace

Staff* StaffLedgerRow::member() const { return member_.get(); }

StaffLedgerRow::StaffLedgerRow(Staff& member) : member_(&member) {
    const StaffData& record = member.staff_data;
    portrait_ = staff_portrait(record, ledger_picture_gender(record.gender));
    chief_ = record.type == IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE;
    // The chief shows fixed texts instead of a name and a salary. The early return leaves
    // happiness_ empty.
    if (chief_) {
        name_ = tr("UI_LEDGER_ZOOKEEPER_UNIQUE");
        pay_text_ = tr("UI_LEDGER_BUSINESS_PARTNER");
        return;
    }
    name_ = record.personal_name;
    pay_text_ = Helpers::money_text(record.current_salary());
    happiness_ = happiness_picture(record.current_happiness());
}

StaffStation* StaffLedgerRow::station() const {
    const Staff* member = member_.get();
    if (!member || chief_) return nullptr;
    // The staff type decides which station list is searched, because a building id is looked up
    // within its kind.
    const IdRefs::STATION_TYPES kind = member->staff_type() == IdRefs::STAFF_TYPES::SOCIAL_MEDIA
                                           ? IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING
                                           : IdRefs::STATION_TYPES::ZOOKEEPER_STATION;
    const auto& lists = staff_manager().station_list();
    const auto stations = lists.find(kind);
    if (stations == lists.end()) return nullptr;
    const auto found = stations->second.find(member->staff_data.station_id);
    return found == stations->second.end() ? nullptr : found->second.get();
}

bool StaffLedgerRow::station_button_enabled() const { return station() != nullptr; }

void StaffLedgerRow::on_go_to_member_pressed() {
    if (const Staff* member = member_.get()) signal_bus().move_camera_to.emit(member->position);
}

void StaffLedgerRow::on_station_pressed() {
    if (const StaffStation* found = station()) signal_bus().move_camera_to.emit(found->position);
}

void StaffLedgerRow::on_fire_staff_pressed() {
    Staff* member = member_.get();
    if (!member) return;
    member->fire_staff();
    // A refusal leaves the member in place, so the removal is checked before telling listeners.
    // The member can still be read here because StaffManager::remove_staff defers freeing it.
    if (member->is_removed()) staff_fired.emit(*this);
}

}  // namespace zoo

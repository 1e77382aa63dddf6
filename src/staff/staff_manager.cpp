/*
 * Keeps the roster, the station lists and the hire lists in step as members are hired, moved and
 * removed. Signals drive it: a started game brings the chief zookeeper, a passed month renews the
 * hire lists, and a hire request turns a candidate into a member. spawn_staff puts members into
 * the roster and remove_staff takes a single one out, and both pass the change on to the station
 * and, for social media staff, to marketing. Station lookups rely on the map entries that reset
 * creates, which is why the constructor ends with it.
 */
#include "staff/staff_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "buildings/staff_station.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_controller.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using IdRefs::STAFF_TYPES;
using IdRefs::STATION_TYPES;

// Types that get a member list, the chief included.
constexpr STAFF_TYPES kListedTypes[] = {STAFF_TYPES::ZOOKEEPER, STAFF_TYPES::ZOOKEEPER_UNIQUE,
                                        STAFF_TYPES::SOCIAL_MEDIA};
// Types that get a hire list. The chief is absent, so he is never offered as a candidate.
constexpr STAFF_TYPES kHiredTypes[] = {STAFF_TYPES::ZOOKEEPER, STAFF_TYPES::SOCIAL_MEDIA};

// Draws 0..100; above 40 the candidate has worked 6 to 32 months, and above 40 again 48 to 96.
int random_experience() {
    constexpr int kExperiencedAbove = 40;
    int months = 0;
    // 60 of the 101 possible draws lie above 40. About 41% of candidates therefore have no
    // experience, 24% have 6 to 32 months and 35% have 48 to 96.
    if (rng().randi_range(0, 100) > kExperiencedAbove) {
        months = rng().randi_range(6, 32);
        if (rng().randi_range(0, 100) > kExperiencedAbove) months = rng().randi_range(48, 96);
    }
    return months;
}

// Fields not set here keep their initial values, such as a salary of 0 and a happiness of 1.4.
StaffData chief_zookeeper_record() {
    StaffData chief;
    chief.id = 0;
    chief.type = STAFF_TYPES::ZOOKEEPER_UNIQUE;
    chief.personal_name = tr("UI_STAFF_CHIEF_ZOOKEEPER");
    for (double* skill : chief.skills()) *skill = StaffManager::kChiefZookeeperSkill;
    return chief;
}

// The station kind a member of the type belongs to; none for the chief zookeeper.
std::optional<STATION_TYPES> station_kind(STAFF_TYPES type) {
    if (type == STAFF_TYPES::ZOOKEEPER) return STATION_TYPES::ZOOKEEPER_STATION;
    if (type == STAFF_TYPES::SOCIAL_MEDIA) return STATION_TYPES::SOCIAL_MEDIA_BUILDING;
    // Callers take the empty result as a sign to skip all station work.
    return std::nullopt;
}

}  // namespace

StaffManager::StaffManager()
    : game_started_(signal_bus().game_started.connect([this] { on_game_started(); })),
      month_passed_(time_manager().on_pass_month.connect([this] { generate_new_staff(); })),
      hire_requested_(signal_bus().hire_staff.connect(
          [this](const StaffData* candidate, StaffStation* station) { on_hire_staff(candidate, station); })) {
    reset();
}

void StaffManager::generate_chief_zookeeper() {
    // This makes a repeated game start harmless when the chief is already in the roster.
    if (!staff_list_[STAFF_TYPES::ZOOKEEPER_UNIQUE].empty()) return;
    spawn_staff(chief_zookeeper_record(), kChiefZookeeperPosition);
}

void StaffManager::generate_hire_list() {
    for (STAFF_TYPES staff_type : kHiredTypes) fill_hire_list(staff_type);
    // Raised once, after both lists are filled, so listeners never see one new list beside an old
    // one.
    staff_list_changed.emit();
}

StaffData StaffManager::generate_random_staff(STAFF_TYPES staff_type) {
    StaffData candidate;
    candidate.generate_new_staff(staff_type, random_experience());
    return candidate;
}

void StaffManager::generate_new_staff() {
    for (STAFF_TYPES staff_type : kHiredTypes) renew_hire_list(staff_type);
    staff_list_changed.emit();
}

void StaffManager::renew_hire_list(STAFF_TYPES staff_type) {
    std::vector<StaffData>& candidates = available_to_hire_[staff_type];
    // Removal comes before addition, so a full list of three can swap a candidate within one
    // month. Draws of 71 to 100 remove (about 30%) and draws of 26 to 100 add (about 74%).
    if (!candidates.empty() && rng().randi_range(0, 100) > kRemoveCandidateAbove) {
        engine::log_line("removing staff");
        const int index = rng().randi_range(0, static_cast<int>(candidates.size()) - 1);
        candidates.erase(candidates.begin() + index);
    }
    if (candidates.size() < kCandidatesPerList && rng().randi_range(0, 100) > kAddCandidateAbove) {
        engine::log_line("adding staff");
        candidates.push_back(generate_random_staff(staff_type));
    }
    // When the last candidate left and the draw added nobody, one is added anyway, so the list is
    // never empty after a renewal.
    if (candidates.empty()) candidates.push_back(generate_random_staff(staff_type));
}

// Gaps are filled first: with ids 0, 1 and 3 taken the result is 2. Each type counts on its own,
// so members of different types may share an id.
int StaffManager::get_new_staff_id(STAFF_TYPES staff_type) const {
    const auto listed = staff_list_.find(staff_type);
    int id = 0;
    if (listed == staff_list_.end()) return id;
    while (listed->second.contains(id)) ++id;
    return id;
}

void StaffManager::on_hire_staff(const StaffData* candidate, StaffStation* station) {
    if (!candidate) {
        engine::log_line("ERROR - No staff data");
        return;
    }
    if (!station) {
        engine::log_line("ERROR - No station to hire for");
        return;
    }
    // All refusals come before the candidate leaves its list, so a refused hire changes nothing.
    if (station->is_full()) {
        engine::log_line("Station " + std::to_string(station->id) + " is full, nobody hired");
        return;
    }
    // The candidate may point into the list below, and the erase would leave that pointer
    // referring to another entry or past the end. From here on the copy is used.
    StaffData hired = *candidate;
    if (const auto list = available_to_hire_.find(hired.type); list != available_to_hire_.end()) {
        std::vector<StaffData>& candidates = list->second;
        // The match is by address, not by content, so a similar candidate is never removed
        // instead. A candidate held elsewhere is still hired, and the list stays as it is.
        const auto held =
            std::ranges::find_if(candidates, [&](const StaffData& c) { return &c == candidate; });
        if (held != candidates.end()) candidates.erase(held);
    }
    hired.hired_year = time_manager().current_year;
    // An expected salary of 1200 gives a pay of 1400; the setter caps the sum at 10000.
    hired.set_current_salary(hired.expected_salary + kHiringRaise);
    hired.id = get_new_staff_id(hired.type);
    hired.station_id = station->id;
    // Without an entrance to pick, the member appears at the station's own position.
    const engine::Vec2* entrance = rng().pick(station->enter_positions());
    spawn_staff(std::move(hired), entrance ? *entrance : station->position);
}

Staff* StaffManager::spawn_staff(StaffData data, engine::Vec2 position) {
    auto& members = staff_list_[data.type];
    if (members.contains(data.id)) {
        // A chief cannot take a free id the way others do, because there may be just one of him.
        if (data.type == STAFF_TYPES::ZOOKEEPER_UNIQUE) {
            engine::log_line("A second chief zookeeper is dropped");
            return nullptr;
        }
        const int free_id = get_new_staff_id(data.type);
        engine::log_line("Staff id " + std::to_string(data.id) + " is taken, the member gets " +
                         std::to_string(free_id));
        data.id = free_id;
    }
    // The record is moved into the new member here, so the code below reads the id and the type
    // from spawned and no longer from data.
    std::unique_ptr<Staff> member = staff_controller_
                                        ? staff_controller_->spawn_staff(std::move(data), position)
                                        : std::make_unique<Staff>(std::move(data), position);
    Staff& spawned = *member;
    if (game_manager().game_running) spawned.on_staff_hired();
    add_staff_to_station(spawned.staff_data);
    // The connection is kept under the member's address so that remove_staff can drop it together
    // with the member.
    fired_connections_[&spawned] = spawned.staff_fired.connect([this](Staff& fired) { remove_staff(fired); });
    // Moving the pointer into the map does not move the member itself, so the spawned reference
    // stays valid.
    members[spawned.staff_data.id] = std::move(member);
    // Runs after the member is in the roster and at its station, so the campaigns are updated with
    // it in place.
    if (spawned.staff_type() == STAFF_TYPES::SOCIAL_MEDIA) marketing_manager().update_campaigns();
    return &spawned;
}

void StaffManager::remove_staff(Staff& member) {
    auto& members = staff_list_[member.staff_type()];
    const auto found = members.find(member.staff_data.id);
    // The address is compared too, so a member that is no longer listed cannot remove another one
    // that now holds its id. A second call for the same member ends here.
    if (found == members.end() || found->second.get() != &member) return;
    // Ownership moves to a local first, which keeps the member alive while the map entry goes and
    // its record is still read below.
    std::unique_ptr<Staff> owned = std::move(found->second);
    members.erase(found);
    fired_connections_.erase(&member);
    remove_staff_from_station(member.staff_data.id, member.staff_type(), member.staff_data.station_id);
    member.mark_removed();
    // Freeing waits because this usually runs inside the member's own staff_fired signal, and
    // callers may still ask it whether it was removed.
    game_clock().defer_free(std::move(owned));
}

Staff* StaffManager::find_staff(STAFF_TYPES staff_type, int staff_id) const {
    const auto listed = staff_list_.find(staff_type);
    if (listed == staff_list_.end()) return nullptr;
    const auto found = listed->second.find(staff_id);
    return found == listed->second.end() ? nullptr : found->second.get();
}

// Does nothing for the chief, who has no station kind, or for an id that is not in the roster.
void StaffManager::set_to_station_at_position(engine::Vec2 position, int staff_id, STAFF_TYPES staff_type) {
    const std::optional<STATION_TYPES> kind = station_kind(staff_type);
    Staff* member = find_staff(staff_type, staff_id);
    if (!kind || !member) return;
    const engine::Cell cell = TileMapRef::position_to_cell(position);
    for (const auto& [id, handle] : station_list_.at(*kind)) {
        StaffStation* station = handle.get();
        if (!station || std::ranges::find(station->used_coordinates, cell) == station->used_coordinates.end())
            continue;
        // A full station does not end the search: another one covering the same cell may still
        // have room.
        if (station->is_full()) {
            signal_bus().tooltip.emit(tr("TOOLTIP_STATION_FULL"), position);
            continue;
        }
        StaffData& record = member->staff_data;
        // Must be read before the record takes the new id. Choosing the member's present station
        // again removes and adds it there, but its behaviour is not told of a change.
        const bool moves = record.station_id != id;
        // Uses the old station id, so it has to come before the record is changed.
        remove_staff_from_station(staff_id, staff_type, record.station_id);
        record.station_id = id;
        add_staff_to_station(record);
        // Leaving the old building applied the effects without the member; its new one counts it now.
        if (staff_type == STAFF_TYPES::SOCIAL_MEDIA) marketing_manager().apply_campaign_effects();
        signal_bus().tooltip.emit(tr("TOOLTIP_ADDED_TO_STATION"), position);
        if (moves && member->staff_behavior()) member->staff_behavior()->station_changed();
        signal_bus().tool_finalized.emit();
        return;
    }
}

StaffStation* StaffManager::listed_station(const StaffData& record) const {
    const std::optional<STATION_TYPES> kind = station_kind(record.type);
    if (!kind) return nullptr;
    // at() throws for a missing kind, so both kinds must have an entry, even an empty one.
    const auto& stations = station_list_.at(*kind);
    const auto found = stations.find(record.station_id);
    return found == stations.end() ? nullptr : found->second.get();
}

// Members without a listed station are passed over; for social media staff this is also logged.
void StaffManager::add_staff_to_station(const StaffData& record) {
    StaffStation* station = listed_station(record);
    if (station) {
        station->add_staff(record.id);
    } else if (record.type == STAFF_TYPES::SOCIAL_MEDIA) {
        engine::log_line("Tried adding staff to invalid station");
    }
}

void StaffManager::remove_staff_from_station(int staff_id, STAFF_TYPES staff_type, int station_id) {
    // A temporary record carries the two fields that listed_station reads, so the lookup works
    // without the member.
    StaffData record;
    record.type = staff_type;
    record.station_id = station_id;
    if (StaffStation* station = listed_station(record)) station->remove_staff(staff_id);
    // Applied even when no station was found, so the effects are worked out again after every
    // removal of social media staff.
    if (staff_type == STAFF_TYPES::SOCIAL_MEDIA) marketing_manager().apply_campaign_effects();
}

void StaffManager::add_station_to_list(IdRefs::STATION_TYPES station_type, int id,
                                       engine::Handle<StaffStation> station) {
    station_list_[station_type][id] = station;
}

void StaffManager::remove_station_from_list(IdRefs::STATION_TYPES station_type, int id) {
    station_list_[station_type].erase(id);
}

void StaffManager::add_zookeeper_candidate(StaffData candidate) {
    available_to_hire_[STAFF_TYPES::ZOOKEEPER].push_back(std::move(candidate));
}

// Without a scene to walk in, its members cannot stay.
void StaffManager::set_staff_controller(StaffController* controller) {
    // Members are cleared while the old controller is still set. Changing from one controller to
    // another keeps them.
    if (!controller && staff_controller_) clear_members();
    staff_controller_ = controller;
}

// The controller and the signal connections are kept, so the manager goes on working for the next
// game.
void StaffManager::reset() {
    clear_members();
    station_list_.clear();
    station_list_.try_emplace(IdRefs::STATION_TYPES::ZOOKEEPER_STATION);
    station_list_.try_emplace(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING);
    available_to_hire_.clear();
    for (STAFF_TYPES staff_type : kHiredTypes) available_to_hire_.try_emplace(staff_type);
}

void StaffManager::clear_members() {
    // The connections go first, since they are keyed by the addresses of members that the next
    // line destroys. Unlike remove_staff, this frees the members at once.
    fired_connections_.clear();
    staff_list_.clear();
    for (STAFF_TYPES staff_type : kListedTypes) staff_list_.try_emplace(staff_type);
}

void StaffManager::fill_hire_list(STAFF_TYPES staff_type) {
    std::vector<StaffData>& candidates = available_to_hire_[staff_type];
    // Old candidates are dropped, so pointers to them must not be used after this.
    candidates.clear();
    for (int i = 0; i < kCandidatesPerList; ++i) candidates.push_back(generate_random_staff(staff_type));
}

}  // namespace zoo

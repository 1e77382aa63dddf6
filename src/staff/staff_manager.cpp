#include "staff/staff_manager.h"

#include <utility>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/random.h"

namespace zoo {

namespace {

using IdRefs::STAFF_TYPES;

constexpr STAFF_TYPES kListedTypes[] = {STAFF_TYPES::ZOOKEEPER, STAFF_TYPES::ZOOKEEPER_UNIQUE,
                                        STAFF_TYPES::SOCIAL_MEDIA};
constexpr STAFF_TYPES kHiredTypes[] = {STAFF_TYPES::ZOOKEEPER, STAFF_TYPES::SOCIAL_MEDIA};

// Draws 0..100; above 40 the candidate has worked 6 to 32 months, and above 40 again 48 to 96.
int random_experience() {
    constexpr int kExperiencedAbove = 40;
    int months = 0;
    if (rng().randi_range(0, 100) > kExperiencedAbove) {
        months = rng().randi_range(6, 32);
        if (rng().randi_range(0, 100) > kExperiencedAbove) months = rng().randi_range(48, 96);
    }
    return months;
}

StaffData chief_zookeeper_record() {
    StaffData chief;
    chief.id = 0;
    chief.type = STAFF_TYPES::ZOOKEEPER_UNIQUE;
    chief.personal_name = tr("UI_STAFF_CHIEF_ZOOKEEPER");
    chief.skill_moving_speed = StaffManager::kChiefZookeeperSkill;
    chief.skill_energy = StaffManager::kChiefZookeeperSkill;
    chief.skill_decision = StaffManager::kChiefZookeeperSkill;
    chief.skill_task_efficiency = StaffManager::kChiefZookeeperSkill;
    chief.skill_task_speed = StaffManager::kChiefZookeeperSkill;
    return chief;
}

}  // namespace

StaffManager::StaffManager()
    : game_started_(signal_bus().game_started.connect([this] { on_game_started(); })) {
    reset();
}

void StaffManager::generate_chief_zookeeper() {
    if (!staff_list_[STAFF_TYPES::ZOOKEEPER_UNIQUE].empty()) return;
    spawn_staff(chief_zookeeper_record(), kChiefZookeeperPosition);
}

void StaffManager::generate_hire_list() {
    for (STAFF_TYPES staff_type : kHiredTypes) fill_hire_list(staff_type);
    staff_list_changed.emit();
}

StaffData StaffManager::generate_random_staff(STAFF_TYPES staff_type) {
    StaffData candidate;
    candidate.generate_new_staff(staff_type, random_experience());
    return candidate;
}

Staff& StaffManager::spawn_staff(StaffData data, engine::Vec2 position) {
    const STAFF_TYPES staff_type = data.type;
    const int id = data.id;
    auto member = std::make_unique<Staff>(std::move(data), position);
    Staff& spawned = *member;
    staff_list_[staff_type][id] = std::move(member);
    return spawned;
}

void StaffManager::add_station_to_list(IdRefs::STATION_TYPES station_type, int id,
                                       engine::Handle<StaffStation> station) {
    station_list_[station_type][id] = station;
}

void StaffManager::remove_station_from_list(IdRefs::STATION_TYPES station_type, int id) {
    station_list_[station_type].erase(id);
}

void StaffManager::reset() {
    staff_list_.clear();
    for (STAFF_TYPES staff_type : kListedTypes) staff_list_.try_emplace(staff_type);
    station_list_.clear();
    station_list_.try_emplace(IdRefs::STATION_TYPES::ZOOKEEPER_STATION);
    station_list_.try_emplace(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING);
    available_to_hire_.clear();
    for (STAFF_TYPES staff_type : kHiredTypes) available_to_hire_.try_emplace(staff_type);
}

void StaffManager::fill_hire_list(STAFF_TYPES staff_type) {
    std::vector<StaffData>& candidates = available_to_hire_[staff_type];
    candidates.clear();
    for (int i = 0; i < kCandidatesPerList; ++i) candidates.push_back(generate_random_staff(staff_type));
}

}  // namespace zoo

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "staff/staff.h"
#include "staff/staff_data.h"

namespace zoo {

class StaffStation;

// The staff roster: the members by type and id, the stations by kind and building id, and the hire
// lists of candidates. Everything in it belongs to the game being played.
class StaffManager {
  public:
    using StaffList = std::map<IdRefs::STAFF_TYPES, std::map<int, std::unique_ptr<Staff>>>;
    using StationList = std::map<IdRefs::STATION_TYPES, std::map<int, engine::Handle<StaffStation>>>;
    using HireList = std::map<IdRefs::STAFF_TYPES, std::vector<StaffData>>;

    static constexpr int kCandidatesPerList = 3;
    static constexpr int base_zookeeper_salary = 800;
    static constexpr int zookeeper_salary_yearly_increase = 100;
    static constexpr double kChiefZookeeperSkill = 0.8;
    static constexpr engine::Vec2 kChiefZookeeperPosition{-1430.0, 750.0};

    StaffManager();

    // The chief zookeeper (type ZOOKEEPER_UNIQUE, id 0), unless one is listed.
    void generate_chief_zookeeper();
    // Both hire lists made anew with three candidates each; raises `staff_list_changed`.
    void generate_hire_list();
    // A new candidate of the type, with a random experience.
    StaffData generate_random_staff(IdRefs::STAFF_TYPES staff_type);

    // Creates the member for the record at the position and lists it.
    Staff& spawn_staff(StaffData data, engine::Vec2 position);

    void add_station_to_list(IdRefs::STATION_TYPES station_type, int id,
                             engine::Handle<StaffStation> station);
    void remove_station_from_list(IdRefs::STATION_TYPES station_type, int id);

    // Back to the state of a fresh game: no members, stations or candidates.
    void reset();

    const StaffList& staff_list() const { return staff_list_; }
    const StationList& station_list() const { return station_list_; }
    const HireList& available_to_hire() const { return available_to_hire_; }

    engine::Signal<> staff_list_changed;

  private:
    void on_game_started() { generate_chief_zookeeper(); }
    void fill_hire_list(IdRefs::STAFF_TYPES staff_type);

    StaffList staff_list_;
    StationList station_list_;
    HireList available_to_hire_;
    engine::Connection game_started_;
};

// The program's one StaffManager, owned by the services owner.
StaffManager& staff_manager();

}  // namespace zoo

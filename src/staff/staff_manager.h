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

class StaffController;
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
    static constexpr int kHiringRaise = 200;  // over the expected salary
    static constexpr double kChiefZookeeperSkill = 0.8;
    static constexpr engine::Vec2 kChiefZookeeperPosition{-1430.0, 750.0};
    // The monthly renewal's draws of 0 to 100: above these a candidate goes, a new one comes.
    static constexpr int kRemoveCandidateAbove = 70;
    static constexpr int kAddCandidateAbove = 25;

    StaffManager();
    StaffManager(const StaffManager&) = delete;
    StaffManager& operator=(const StaffManager&) = delete;

    // The chief zookeeper (type ZOOKEEPER_UNIQUE, id 0), unless one is listed.
    void generate_chief_zookeeper();
    // Both hire lists made anew with three candidates each; raises `staff_list_changed`.
    void generate_hire_list();
    // A new candidate of the type, with a random experience.
    StaffData generate_random_staff(IdRefs::STAFF_TYPES staff_type);
    // The monthly renewal: each list may lose one candidate and gain one, keeping 1 to 3.
    void generate_new_staff();
    // The smallest id from 0 up that no member of the type has.
    int get_new_staff_id(IdRefs::STAFF_TYPES staff_type) const;

    // The station screen's hire: the candidate (copied before it leaves its list) joins the station with
    // its expected salary and kHiringRaise. Refused with a log line without a candidate or station, or
    // when the station is full.
    void on_hire_staff(const StaffData* candidate, StaffStation* station);
    // Creates the member for the record at the position, adds it to its station and lists it. A (type, id)
    // already taken gets a free id, a second chief zookeeper is dropped (both logged): null then.
    Staff* spawn_staff(StaffData data, engine::Vec2 position);
    // A fired or quitting member leaves the roster and its station at once; it is freed at the end of the
    // step.
    void remove_staff(Staff& member);
    // The station tool's tap: the member moves to the first station of its kind under the position that
    // has a free slot.
    void set_to_station_at_position(engine::Vec2 position, int staff_id, IdRefs::STAFF_TYPES staff_type);
    Staff* find_staff(IdRefs::STAFF_TYPES staff_type, int staff_id) const;

    void add_staff_to_station(const StaffData& record);
    void remove_staff_from_station(int staff_id, IdRefs::STAFF_TYPES staff_type, int station_id);
    void add_station_to_list(IdRefs::STATION_TYPES station_type, int id,
                             engine::Handle<StaffStation> station);
    void remove_station_from_list(IdRefs::STATION_TYPES station_type, int id);
    // A saved candidate joins the zookeeper hire list.
    void add_zookeeper_candidate(StaffData candidate);

    // The game scene's spawner; without one, members only stand.
    void set_staff_controller(StaffController* controller);
    StaffController* staff_controller() const { return staff_controller_; }

    // Back to the state of a fresh game: no members, stations or candidates.
    void reset();

    const StaffList& staff_list() const { return staff_list_; }
    const StationList& station_list() const { return station_list_; }
    const HireList& available_to_hire() const { return available_to_hire_; }

    engine::Signal<> staff_list_changed;

  private:
    void on_game_started() { generate_chief_zookeeper(); }
    void fill_hire_list(IdRefs::STAFF_TYPES staff_type);
    void renew_hire_list(IdRefs::STAFF_TYPES staff_type);
    void clear_members();
    StaffStation* listed_station(const StaffData& record) const;

    StaffList staff_list_;
    StationList station_list_;
    HireList available_to_hire_;
    StaffController* staff_controller_ = nullptr;
    std::map<const Staff*, engine::Connection> fired_connections_;
    engine::Connection game_started_;
    engine::Connection month_passed_;
    engine::Connection hire_requested_;
};

// The program's one StaffManager, owned by the services owner.
StaffManager& staff_manager();

}  // namespace zoo

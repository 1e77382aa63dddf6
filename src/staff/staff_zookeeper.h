#pragma once

#include <vector>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "staff/staff_behavior.h"

namespace zoo {

class Animal;
class AnimalFeed;
class Dropping;
class Enclosure;
class StaffStation;

// The work loop of zookeepers and the chief zookeeper: the nearest enclosure that asks for work and that
// no other keeper holds, its gate, the feed, the dead and the droppings inside, out again, and a rest at
// a station when the energy runs low. The chief also stands still as the quest giver and while speaking.
class StaffZooKeeper : public StaffBehavior {
  public:
    using zookeeper_states = IdRefs::zookeeper_states;

    static constexpr int maximum_energy = 100;
    static constexpr double rest_drain_rate = 1.0;  // per energy tick
    static constexpr double base_task_time = 3.0;
    static constexpr double base_decision_time = 4.0;
    static constexpr double kEnergyTickSeconds = 1.5;
    static constexpr double kShortestWait = 0.1;  // the waits of skills of 2 and more
    static constexpr double kGateSeconds = 2.0;
    static constexpr double kRestSeconds = 60.0;
    static constexpr int kRestAtEnergy = 20;  // or less
    static constexpr int kRefillBelowMeals = 8;
    static constexpr double kFarthest = 99999.0;  // distances this far never win

    StaffZooKeeper();
    ~StaffZooKeeper() override;

    void start() override;
    void destination_reached() override;
    void target_unreacheable() override;
    void reset_state() override;
    void stop_speech() override { change_state(zookeeper_states::IDLE); }
    void station_changed() override;
    void start_quest_giver();
    void start_speech();

    zookeeper_states current_state() const { return current_state_; }
    int current_energy() const { return current_energy_; }
    bool is_inside_enclosure() const { return is_inside_enclosure_; }
    Enclosure* destination_enclosure() const;
    StaffStation* destination_building() const;
    // Seconds between decisions and of a cleaning, by the record's skills.
    double decision_wait() const;
    double task_wait() const;

    engine::Signal<zookeeper_states> state_changed;
    engine::Signal<> left_enclosure;

  private:
    void change_state(zookeeper_states state);
    void on_decision();
    void get_new_task();
    void choose_enclosure();
    void take_enclosure(Enclosure& enclosure);
    void drop_enclosure();
    void give_up_enclosure();
    void enter_enclosure();
    void on_gate_crossed();
    void leave_enclosure();
    void walk_to_door();
    void look_for_work();
    void remove_dead_animal();
    void clean_target_dropping();
    bool go_to_rest();
    StaffStation* rest_station() const;
    void rest();
    void finish_rest();
    void leave_station();
    void stop_waits();
    void on_energy_tick();
    void on_enclosure_shape_changed();
    engine::Vec2 position() const { return member_position ? member_position() : engine::Vec2{}; }

    zookeeper_states current_state_ = zookeeper_states::IDLE;
    engine::Handle<Enclosure> destination_enclosure_;
    engine::Handle<StaffStation> destination_building_;
    std::vector<engine::Handle<Enclosure>> unreacheable_enclosures_;
    bool is_inside_enclosure_ = false;
    bool entering_gate_ = false;   // what the gate wait is for
    bool inside_station_ = false;  // peep_entered called, peep_exited not yet
    int current_energy_ = maximum_energy;
    engine::Handle<AnimalFeed> target_feed_;
    engine::Handle<Animal> target_animal_;
    engine::Handle<Dropping> target_dropping_;
    engine::Timer decision_timer_;
    engine::Timer energy_timer_;
    engine::Timer task_timer_;
    engine::Timer gate_timer_;
    engine::Timer rest_timer_;
    std::vector<engine::Connection> enclosure_connections_;
};

}  // namespace zoo

/*
 * Runs a keeper as a state machine: change_state() applies what a state does on entry, and timers
 * and arrivals choose the next one. IDLE is the hub, since it starts the decision wait after which
 * on_decision() sends the keeper to rest, to an enclosure or, inside one, to its next job. Walks
 * are asked for by signal and answered through destination_reached() or target_unreacheable(). The
 * held enclosure and the inside flag are kept apart from the state, so work broken off by a speech
 * resumes from IDLE.
 */
#include "staff/staff_zookeeper.h"

#include <algorithm>
#include <span>
#include <string>

#include "animals/animal.h"
#include "animals/animal_feed.h"
#include "animals/dropping.h"
#include "buildings/staff_station.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/translator.h"
#include "progression/quests/quest_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_data.h"
#include "staff/staff_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using IdRefs::STAFF_ANIMATIONS;
using enum IdRefs::zookeeper_states;

// A wait of `base` seconds scaled by how far the skill is below 2, never shorter than kShortestWait.
double skill_wait(double base, double skill) {
    // A skill of 1 keeps the base wait, so 4 s stays 4 s. A skill of 0.5 makes it 6 s, one of -1
    // or less 12 s, and one of 2 or more gives 0.1 s, because the product is then 0.
    constexpr double kMostFactor = 3.0;
    return std::max(StaffZooKeeper::kShortestWait, base * std::clamp(2.0 - skill, 0.0, kMostFactor));
}

engine::Vec2 centre_of(engine::Cell cell) { return TileMapRef::cell_to_position(cell); }

}  // namespace

// Only the energy timer starts here, so energy drains from construction on, even before start()
// brings the first decision. From 100, at 1 per 1.5 s, the resting level of 20 is reached after 80
// ticks, or 120 s.
StaffZooKeeper::StaffZooKeeper()
    : decision_timer_(game_clock(), base_decision_time, [this] { on_decision(); }),
      energy_timer_(
          game_clock(), kEnergyTickSeconds, [this] { on_energy_tick(); }, engine::TimerMode::REPEATING),
      task_timer_(game_clock(), base_task_time,
                  [this] {
                      if (current_state_ == CLEANING) change_state(IDLE);
                  }),
      gate_timer_(game_clock(), kGateSeconds, [this] { on_gate_crossed(); }),
      rest_timer_(game_clock(), kRestSeconds, [this] {
          if (current_state_ == RESTING) finish_rest();
      }) {
    energy_timer_.start();
}

// A keeper fired or quitting while resting leaves its station.
StaffZooKeeper::~StaffZooKeeper() {
    if (inside_station_ && destination_building_) destination_building_->peep_exited();
}

void StaffZooKeeper::start() { change_state(IDLE); }

Enclosure* StaffZooKeeper::destination_enclosure() const { return destination_enclosure_.get(); }
StaffStation* StaffZooKeeper::destination_building() const { return destination_building_.get(); }

double StaffZooKeeper::decision_wait() const {
    return skill_wait(base_decision_time, staff_data ? staff_data->skill_decision : 1.0);
}

double StaffZooKeeper::task_wait() const {
    return skill_wait(base_task_time, staff_data ? staff_data->skill_task_speed : 1.0);
}

// Stores the state before anything is emitted, so listeners and nested calls see the new one.
// Entering a state again repeats its effects; IDLE restarts the decision wait. If the target is
// gone, the state may already be IDLE when this returns.
void StaffZooKeeper::change_state(zookeeper_states state) {
    current_state_ = state;
    state_changed.emit(state);
    switch (state) {
        case IDLE:
            apply_animation.emit(STAFF_ANIMATIONS::STOPPED);
            // Going idle forgets the station, so a keeper inside one must pass through
            // leave_station() first, or the station would not get its peep_exited().
            destination_building_ = nullptr;
            stopped.emit();
            decision_timer_.start(decision_wait());
            return;
        case RESTING:
            rest();
            return;
        case CLEANING:
            apply_animation.emit(STAFF_ANIMATIONS::CLEANING);
            task_timer_.start(task_wait());
            return;
        case LEAVING_ENCLOSURE:
            apply_animation.emit(STAFF_ANIMATIONS::WALKING);
            walk_to_door();
            return;
        case MOVING_TOWARDS_DROPPING:
            apply_animation.emit(STAFF_ANIMATIONS::WALKING);
            if (target_dropping_) destination_updated.emit(target_dropping_->position());
            return;
        case GIVING_QUEST:
            apply_animation.emit(STAFF_ANIMATIONS::GIVING_QUEST);
            quest_manager().quest_giver_exists = true;
            destination_building_ = nullptr;
            decision_timer_.stop();
            return;
        case GIVING_SPEECH:
            apply_animation.emit(STAFF_ANIMATIONS::GIVING_SPEECH);
            destination_building_ = nullptr;
            decision_timer_.stop();
            return;
        case GOING_TO_ENCLOSURE:
        case GOING_TO_REST:
        case MOVING_TOWARDS_DEAD_ANIMAL:
        case MOVING_TOWARDS_FEED:
        case WALKING:
        case FEEDING:
            apply_animation.emit(STAFF_ANIMATIONS::WALKING);
            return;
    }
}

void StaffZooKeeper::on_decision() {
    if (current_state_ == FEEDING) {
        change_state(LEAVING_ENCLOSURE);
        return;
    }
    // A wait can still be running after the state has moved on, for instance when go_to_rest()
    // finds no station and a new task follows at once. Its end is ignored here.
    if (current_state_ != IDLE) return;
    // Being inside comes before energy: a tired keeper first finishes the enclosure and leaves it,
    // and rests only on a decision made outside.
    if (is_inside_enclosure_) {
        look_for_work();
        return;
    }
    if (current_energy_ <= kRestAtEnergy && go_to_rest()) return;
    unreacheable_enclosures_.clear();
    get_new_task();
}

// A keeper holding an enclosure it is not in (its walk was broken off by a speech) heads for its gate again.
void StaffZooKeeper::get_new_task() {
    if (!destination_enclosure_) choose_enclosure();
    Enclosure* enclosure = destination_enclosure_.get();
    if (!enclosure) {
        change_state(IDLE);
        return;
    }
    // The gate is read unchecked: choose_enclosure() takes only enclosures that have one, and
    // entrance_changed makes a keeper outside give up the one it holds.
    destination_updated.emit(centre_of(*enclosure->entrance_cell()));
    change_state(GOING_TO_ENCLOSURE);
}

// The nearest queued enclosure with a gate that is neither unreachable nor held by a keeper still there.
void StaffZooKeeper::choose_enclosure() {
    drop_enclosure();
    Enclosure* best = nullptr;
    double best_distance = kFarthest;
    for (const engine::Handle<Enclosure>& queued : zoo_manager().enclosures_needing_work) {
        Enclosure* enclosure = queued.get();
        if (!enclosure ||
            std::ranges::find(unreacheable_enclosures_, queued) != unreacheable_enclosures_.end())
            continue;
        if (enclosure->assigned_zookeeper()) continue;
        if (!enclosure->entrance_cell()) {
            unreacheable_enclosures_.push_back(queued);
            continue;
        }
        const double distance = position().distance_to(centre_of(*enclosure->entrance_cell()));
        // Strictly less, so at equal distances the one earlier in the queue wins: with 300, 120
        // and 120 the second is taken.
        if (distance < best_distance) {
            best = enclosure;
            best_distance = distance;
        }
    }
    if (best) take_enclosure(*best);
}

// The assignment makes other keepers pass this enclosure over in choose_enclosure(). The
// connections last as long as the hold, since drop_enclosure() clears them, so an enclosure let go
// can no longer reset this keeper.
void StaffZooKeeper::take_enclosure(Enclosure& enclosure) {
    enclosure.assign_zookeeper(engine::Handle<engine::Object>(this));
    destination_enclosure_ = &enclosure;
    enclosure_connections_.push_back(
        enclosure.enclosure_removed.connect([this] { reset_staff.emit(std::nullopt); }));
    enclosure_connections_.push_back(
        enclosure.enclosure_area_changed.connect([this] { on_enclosure_shape_changed(); }));
    enclosure_connections_.push_back(
        enclosure.entrance_changed.connect([this] { on_enclosure_shape_changed(); }));
}

// Lets go on the keeper's side only. give_up_enclosure() also unassigns the keeper at the
// enclosure, and does so first, while the handle is still set.
void StaffZooKeeper::drop_enclosure() {
    enclosure_connections_.clear();
    destination_enclosure_ = nullptr;
}

void StaffZooKeeper::give_up_enclosure() {
    if (Enclosure* enclosure = destination_enclosure_.get()) enclosure->unassign_zookeeper();
    drop_enclosure();
}

void StaffZooKeeper::on_enclosure_shape_changed() {
    if (is_inside_enclosure_) {
        reset_staff.emit(std::nullopt);
        return;
    }
    change_state(IDLE);
    give_up_enclosure();
}

void StaffZooKeeper::destination_reached() {
    switch (current_state_) {
        case GOING_TO_ENCLOSURE:
            enter_enclosure();
            return;
        case LEAVING_ENCLOSURE:
            leave_enclosure();
            return;
        case MOVING_TOWARDS_DEAD_ANIMAL:
            remove_dead_animal();
            return;
        case MOVING_TOWARDS_FEED:
            if (AnimalFeed* feed = target_feed_.get()) feed->fill();
            target_feed_ = nullptr;
            change_state(IDLE);
            return;
        case GOING_TO_REST:
            change_state(RESTING);
            return;
        case MOVING_TOWARDS_DROPPING:
            if (!target_dropping_) {
                change_state(IDLE);
                return;
            }
            // The dropping is dealt with on arrival, before the wait, so a cleaning broken off by
            // a speech has already had its effect.
            clean_target_dropping();
            change_state(CLEANING);
            return;
        default:
            return;
    }
}

// Through the gate, which opens; a gate gone meanwhile gives the enclosure up.
void StaffZooKeeper::enter_enclosure() {
    Enclosure* enclosure = destination_enclosure_.get();
    if (!enclosure) {
        reset_staff.emit(std::nullopt);
        return;
    }
    if (!enclosure->entrance_door_cell()) {
        give_up_enclosure();
        change_state(IDLE);
        return;
    }
    // The gate has two cells: the keeper walks to entrance_cell(), leaps to entrance_door_cell(),
    // and takes them in reverse on the way out. The state stays GOING_TO_ENCLOSURE during the 2 s
    // crossing, and on_gate_crossed() looks for work only if it still is.
    leap_towards.emit(centre_of(*enclosure->entrance_door_cell()), true);
    enclosure->open_door();
    entering_gate_ = true;
    gate_timer_.start();
}

void StaffZooKeeper::leave_enclosure() {
    Enclosure* enclosure = destination_enclosure_.get();
    if (!enclosure || !enclosure->entrance_cell()) {
        engine::log_line("ERROR - Enclosure instance invalid");
        reset_staff.emit(std::nullopt);
        return;
    }
    enclosure->remove_from_work_queue();
    leap_towards.emit(centre_of(*enclosure->entrance_cell()), false);
    enclosure->open_door();
    entering_gate_ = false;
    gate_timer_.start();
}

// The gate crossed: the keeper is in (or out) whatever happened meanwhile; it goes on only in the state
// that began the crossing.
void StaffZooKeeper::on_gate_crossed() {
    is_inside_enclosure_ = entering_gate_;
    if (entering_gate_) {
        if (current_state_ == GOING_TO_ENCLOSURE) look_for_work();
        return;
    }
    // Comes before the state check, so a keeper that began a speech in the gate does not hold on
    // to an enclosure it has left.
    drop_enclosure();
    if (current_state_ != LEAVING_ENCLOSURE) return;
    change_state(IDLE);
    left_enclosure.emit();
    unreacheable_enclosures_.clear();
}

void StaffZooKeeper::walk_to_door() {
    Enclosure* enclosure = destination_enclosure_.get();
    if (!enclosure) {
        change_state(IDLE);
        return;
    }
    if (!enclosure->entrance_door_cell()) {
        reset_staff.emit(std::nullopt);
        return;
    }
    destination_updated.emit(centre_of(*enclosure->entrance_door_cell()));
}

// Feed first, then the dead, then the droppings; with nothing left to do, out.
void StaffZooKeeper::look_for_work() {
    // Starts at most one job per call. After each job the keeper returns through IDLE and another
    // decision, so the priorities are judged afresh every time.
    Enclosure* enclosure = destination_enclosure_.get();
    if (!enclosure) {
        reset_staff.emit(std::nullopt);
        return;
    }
    if (enclosure->feed_instances().empty()) {
        enclosure->add_starting_feed();
        change_state(IDLE);
        return;
    }
    for (const auto& feed : enclosure->feed_instances()) {
        // A feed with 7 meals is walked to and one with 8 is passed over.
        if (feed->meal_count() >= kRefillBelowMeals) continue;
        target_feed_ = feed.get();
        destination_updated.emit(feed->position());
        change_state(MOVING_TOWARDS_FEED);
        return;
    }
    const auto dead = std::ranges::find_if(enclosure->dead_animals(),
                                           [](const engine::Handle<Animal>& animal) { return bool(animal); });
    if (dead != enclosure->dead_animals().end()) {
        target_animal_ = *dead;
        destination_updated.emit((*dead)->position());
        change_state(MOVING_TOWARDS_DEAD_ANIMAL);
        return;
    }
    if (!enclosure->dead_animals().empty()) engine::log_line("ERROR - Dead animal instance not valid");
    if (Dropping* dropping = enclosure->get_next_dropping(position())) {
        target_dropping_ = dropping;
        change_state(MOVING_TOWARDS_DROPPING);
        return;
    }
    change_state(LEAVING_ENCLOSURE);
}

void StaffZooKeeper::remove_dead_animal() {
    Enclosure* enclosure = destination_enclosure_.get();
    if (!enclosure || enclosure->dead_animals().empty()) {
        engine::log_line("size 0");
    } else if (!target_animal_) {
        engine::log_line("instance invalid");
    } else {
        engine::log_line("removing animal");
        target_animal_->remove_animal();
    }
    target_animal_ = nullptr;
    change_state(IDLE);
}

// Needs a valid target_dropping_, which both callers test first. The enclosure's level is updated
// after the clearing so that it takes the change into account.
void StaffZooKeeper::clean_target_dropping() {
    target_dropping_->clear_dropping(staff_data ? staff_data->skill_task_efficiency : 1.0);
    target_dropping_ = nullptr;
    if (Enclosure* enclosure = destination_enclosure_.get()) enclosure->update_polution_level();
}

bool StaffZooKeeper::go_to_rest() {
    StaffStation* station = rest_station();
    if (!station) {
        change_state(IDLE);
        return false;
    }
    // Set before the walk because rest() reads it on arrival; GOING_TO_REST leaves it alone, while
    // IDLE would clear it.
    destination_building_ = station;
    change_state(GOING_TO_REST);
    const engine::Vec2* entrance = rng().pick(station->enter_positions());
    destination_updated.emit(entrance ? *entrance : station->position);
    return true;
}

// A zookeeper's own station; the chief's, and a zookeeper's without a listed one, the nearest.
StaffStation* StaffZooKeeper::rest_station() const {
    if (staff_data && staff_data->type == IdRefs::STAFF_TYPES::ZOOKEEPER) {
        const auto& stations = staff_manager().station_list().at(IdRefs::STATION_TYPES::ZOOKEEPER_STATION);
        if (const auto own = stations.find(staff_data->station_id); own != stations.end() && own->second)
            return own->second.get();
    }
    StaffStation* nearest = nullptr;
    double nearest_distance = kFarthest;
    for (const auto& [id, entry] : zoo_manager().zookeeper_stations()) {
        const double distance = position().distance_to(entry.position);
        if (entry.scene && distance < nearest_distance) {
            nearest = entry.scene.get();
            nearest_distance = distance;
        }
    }
    return nearest;
}

// inside_station_ pairs this peep_entered() with a single peep_exited(), however the rest ends. If
// the station is gone by arrival there is no rest and the energy stays low, so the next decision
// outside an enclosure tries again.
void StaffZooKeeper::rest() {
    StaffStation* station = destination_building_.get();
    if (!station) {
        change_state(IDLE);
        return;
    }
    set_visible.emit(false);
    station->peep_entered();
    inside_station_ = true;
    rest_timer_.start();
}

void StaffZooKeeper::finish_rest() {
    // Energy ticks go on during the 60 s rest; setting the full value overrides whatever they
    // took.
    current_energy_ = maximum_energy;
    remove_tired.emit();
    leave_station();
    change_state(IDLE);
}

// Out of the station it rests in, shown again; once.
void StaffZooKeeper::leave_station() {
    rest_timer_.stop();
    if (!inside_station_) return;
    inside_station_ = false;
    set_visible.emit(true);
    if (StaffStation* station = destination_building_.get()) station->peep_exited();
}

// The rest is cut short without a refill, so a keeper at 20 or less looks for a station again at
// its next decision.
void StaffZooKeeper::station_changed() {
    if (!inside_station_) return;
    leave_station();
    change_state(IDLE);
}

// Ends a cleaning or a rest but not the gate wait: a crossing begun before a speech still
// completes and updates is_inside_enclosure_.
void StaffZooKeeper::stop_waits() {
    task_timer_.stop();
    leave_station();
}

void StaffZooKeeper::on_energy_tick() {
    // The cast drops any fraction, so a rate of 1.5 would take 1 per tick. The count is not held
    // at 0, and become_tired is emitted on each tick that leaves it below 1.
    current_energy_ -= static_cast<int>(rest_drain_rate);
    if (current_energy_ < 1) become_tired.emit();
}

// Inside, an unreachable dropping or dead animal is dealt with from where the keeper stands,
// without the cleaning wait, so it cannot hold up the remaining work; with neither as target, a
// reset is asked for. Outside, a held enclosure is given up with a notification to the player.
void StaffZooKeeper::target_unreacheable() {
    Enclosure* enclosure = destination_enclosure_.get();
    if (is_inside_enclosure_) {
        if (target_dropping_) {
            clean_target_dropping();
            change_state(IDLE);
        } else if (target_animal_ && target_animal_->is_dead) {
            remove_dead_animal();
        } else {
            reset_staff.emit(std::nullopt);
        }
        return;
    }
    if (enclosure) {
        const std::string& name = enclosure->enclosure_name();
        signal_bus().notification.emit(
            engine::format(tr("NOTIFICATION_NO_PATH_TO_ENCLOSURE"), std::span<const std::string>(&name, 1)),
            enclosure->enclosure_central_point());
        unreacheable_enclosures_.push_back(enclosure);
        give_up_enclosure();
    } else {
        engine::log_line("Zookeeper unable to pathfind");
    }
    change_state(IDLE);
}

void StaffZooKeeper::reset_state() {
    // Without this, a crossing under way would end after the reset and set is_inside_enclosure_
    // again for an enclosure no longer held.
    gate_timer_.stop();
    stop_waits();
    give_up_enclosure();
    is_inside_enclosure_ = false;
    target_feed_ = nullptr;
    target_animal_ = nullptr;
    target_dropping_ = nullptr;
    change_state(IDLE);
}

void StaffZooKeeper::start_quest_giver() {
    stop_waits();
    // Outside, the enclosure is freed for other keepers. Inside, it is kept, because the keeper
    // needs it to go on working and to find the gate.
    if (destination_enclosure_ && !is_inside_enclosure_) give_up_enclosure();
    change_state(GIVING_QUEST);
}

// Unlike a quest giver, a speaker keeps its enclosure even when outside, and get_new_task() later
// sends it back to the same gate.
void StaffZooKeeper::start_speech() {
    stop_waits();
    change_state(GIVING_SPEECH);
}

}  // namespace zoo

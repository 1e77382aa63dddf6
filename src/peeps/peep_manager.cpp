/*
 * Visitor groups are created by a timer, live in one list and leave it through a second,
 * short-lived one. The spawn timer makes a group and sets its own next wait from the
 * attractiveness and the guest count, while the game clock's step signal drives the groups. A
 * group reports back by two signals: one adds its members to the guest count, the other takes them
 * off when it leaves. A leaving group is first moved aside and destroyed later, because its own
 * code may still be running at that moment.
 */
#include "peeps/peep_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "peeps/score_manager.h"
#include "services/zoo_manager.h"
#include "world/paths/peep_navigation.h"

namespace zoo {

// The callbacks capture this, so the manager must stay at one address while they are connected.
PeepManager::PeepManager(PeepNavigation& navigation)
    : spawn_location(PeepNavigation::spawn_point()),
      world_{.navigation = &navigation.navigation()},
      spawn_timer_(
          game_clock(), kFirstSpawnWait, [this] { on_spawn_timer(); }, engine::TimerMode::REPEATING) {
    navigation.navigation().field_cache().set_capacity(kSharedFieldCapacity);
    SignalBus& bus = signal_bus();
    connections_.push_back(bus.update_cached_positions.connect([this] { update_peeps_cached_positions(); }));
    connections_.push_back(bus.debug_clear_peeps.connect([this] { debug_clear_peeps(); }));
    connections_.push_back(bus.debug_spawn_peeps.connect([this] { debug_spawn_peeps(); }));
    connections_.push_back(game_clock().stepped.connect([this](double delta) { step(delta); }));
    spawn_timer_.start();
}

// Members go in reverse order of declaration: the connections and the timer before the groups, and
// the groups before world_, with which they were built.
PeepManager::~PeepManager() = default;

void PeepManager::set_overlap_world(engine::OverlapWorld* overlaps, ClickDetectorAreas* click_areas) {
    world_.overlaps = overlaps;
    world_.click_areas = click_areas;
}

void PeepManager::on_spawn_timer() {
    const ZooManager& zoo = zoo_manager();
    if (!zoo.zoo_entrance_open) {
        // A closed gate is looked at again after this short wait, whatever longer wait was set
        // before.
        spawn_timer_.start(kClosedGatePoll);
        return;
    }
    const int attractiveness = score_manager().zoo_attractiveness;
    // No restart is needed here, since the timer repeats by itself.
    if (attractiveness == 0) return;
    instantiate_peep_group();
    const double wait = spawn_wait(attractiveness, peep_count_);
    // Taken back from the clamped wait, so it can differ from the ratio inside spawn_wait: a wait
    // of 15 gives 8 / 15, about 0.53.
    spawn_ratio = base_spawn_time / wait;
    spawn_timer_.start(wait);
}

double PeepManager::spawn_wait(int attractiveness, int guests) {
    // Whole-number division, guarded against zero guests. Attractiveness 100 with 30 guests gives
    // 3, so a wait of 8 / 3, about 2.67 seconds; with no guests, 100 is cut to 8 and the wait is 1
    // second.
    double ratio = guests == 0 ? attractiveness : attractiveness / guests;
    ratio = std::clamp(ratio, kLeastRatio, kMostRatio);
    if (guests > attractiveness) ratio *= kCrowdedRatioFactor;
    return std::clamp(base_spawn_time / ratio, kShortestWait, kLongestWait);
}

PeepGroup* PeepManager::instantiate_peep_group(std::optional<PeepGroupRecord> data) {
    // Checked before anything is created, so a rejected record leaves no id registered and no
    // group in the list. A coordinate of exactly 2000 still passes.
    if (data && (std::abs(data->spawn_location.x) > kOutOfBounds ||
                 std::abs(data->spawn_location.y) > kOutOfBounds)) {
        engine::log_line("ERROR - Removing out of bounds peep group");
        return nullptr;
    }
    auto group = std::make_unique<PeepGroup>(*this, world_, data ? data->spawn_location : spawn_location);
    if (data) {
        zoo_manager().register_restored_peep_group_id(data->id);
    } else {
        group->id = zoo_manager().generate_peep_group_id();
    }
    PeepGroup& created = *group;
    // Both signals are connected, and the group is in the list, before enter_world, so nothing it
    // raises while entering is missed.
    created.spawner_connections.push_back(
        created.peep_group_left.connect([this](PeepGroup& left) { on_peep_group_left(left); }));
    created.spawner_connections.push_back(
        created.peep_count_added.connect([this](int count) { on_peep_count(count); }));
    peep_groups_.push_back(std::move(group));
    created.enter_world(std::move(data));
    return &created;
}

void PeepManager::restore_peep_groups(std::vector<PeepGroupRecord> records) {
    for (PeepGroupRecord& record : records) instantiate_peep_group(std::move(record));
}

std::vector<PeepGroupRecord> PeepManager::saved_peep_groups() const {
    std::vector<PeepGroupRecord> records;
    for (const auto& group : peep_groups_) {
        // A group that is not initialized yet hands back the record it still holds, so saving soon
        // after loading does not lose it.
        if (group->is_initialized() && !group->has_left()) {
            records.push_back(group->saved_record());
        } else if (group->pending_record()) {
            records.push_back(*group->pending_record());
        }
    }
    return records;
}

void PeepManager::update_peeps_cached_positions() {
    for (const auto& group : peep_groups_) group->update_cached_position();
}

void PeepManager::on_peep_group_left(PeepGroup& group) {
    zoo_manager().remove_peep_group_id(group.id);
    set_peep_count(peep_count_ - group.peep_count.value_or(0));
    free_group(group);
}

void PeepManager::on_peep_count(int count) { set_peep_count(peep_count_ + count); }

void PeepManager::free_group(PeepGroup& group) {
    const auto found = std::ranges::find(peep_groups_, &group, &std::unique_ptr<PeepGroup>::get);
    if (found == peep_groups_.end()) return;
    // Ownership moves instead of ending here, since the call can come from inside the group's own
    // physics_process.
    freed_groups_.push_back(std::move(*found));
    peep_groups_.erase(found);
}

void PeepManager::set_peep_count(int count) {
    peep_count_ = count;
    zoo_manager().set_peep_count(count);
}

void PeepManager::step(double delta) {
    for (std::size_t i = 0; i < peep_groups_.size(); ++i) {
        PeepGroup& group = *peep_groups_[i];
        group.physics_process(delta);  // a group that leaves takes itself out of the list
        // With A, B and C in the list, B leaving at index 1 puts C there; stepping back makes the
        // loop visit index 1 again. At index 0 the unsigned value wraps and the loop's increment
        // brings it back to 0.
        if (i < peep_groups_.size() && peep_groups_[i].get() != &group) --i;
    }
    // Only now is no group of this loop still running, so the ones set aside can be destroyed.
    freed_groups_.clear();
}

// No review is submitted; only the groups that counted their members take them off.
void PeepManager::debug_clear_peeps() {
    std::vector<std::unique_ptr<PeepGroup>> cleared = std::move(peep_groups_);
    peep_groups_.clear();
    for (auto& group : cleared) {
        if (group->is_initialized()) set_peep_count(peep_count_ - group->peep_count.value_or(0));
        freed_groups_.push_back(std::move(group));
    }
}

// Skips the gate and attractiveness checks and leaves the spawn timer as it is.
void PeepManager::debug_spawn_peeps() { instantiate_peep_group(); }

void PeepManager::debug_hungry_peeps() {
    for (const auto& group : peep_groups_) group->set_needs_hunger(10.0);
}

void PeepManager::debug_toilet_peeps() {
    for (const auto& group : peep_groups_) group->set_needs_toilet(10.0);
}

}  // namespace zoo

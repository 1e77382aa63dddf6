#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "peeps/peep_group.h"
#include "peeps/peep_group_data.h"

namespace zoo {

class PeepNavigation;

// The game scene's visitor spawner. It creates groups at the rate that the zoo's attractiveness sets,
// restores saved groups, counts the guests in the zoo (mirrored to the registry) and frees the groups
// that have left. It owns every group and steps them each game step.
class PeepManager {
  public:
    static constexpr double base_spawn_time = 8.0;
    static constexpr double kClosedGatePoll = 2.0;
    static constexpr double kFirstSpawnWait = 2.0;
    static constexpr double kLeastRatio = 0.1;
    static constexpr double kMostRatio = 8.0;
    static constexpr double kCrowdedRatioFactor = 0.4;
    static constexpr double kShortestWait = 0.01;
    static constexpr double kLongestWait = 15.0;
    static constexpr double kOutOfBounds = 2000.0;
    // Distance fields kept for the groups' shared targets: every view position, the gate and the exit.
    static constexpr std::size_t kSharedFieldCapacity = 160;

    explicit PeepManager(PeepNavigation& navigation);
    PeepManager(const PeepManager&) = delete;
    PeepManager& operator=(const PeepManager&) = delete;
    ~PeepManager();

    // The game scene's overlap world, in which groups see animals and are tapped.
    void set_overlap_world(engine::OverlapWorld* overlaps, ClickDetectorAreas* click_areas);

    // One group: new (none) or from its saved record. Null when the record lies out of bounds.
    PeepGroup* instantiate_peep_group(std::optional<PeepGroupRecord> data = std::nullopt);
    // A save's groups, in the block's order.
    void restore_peep_groups(std::vector<PeepGroupRecord> records);
    // The records of the groups still in the zoo, from their cached positions.
    std::vector<PeepGroupRecord> saved_peep_groups() const;

    int get_peep_count() const { return peep_count_; }
    // The wait that the attractiveness and the guest count give the spawn timer.
    static double spawn_wait(int attractiveness, int guests);
    double spawn_wait_time() const { return spawn_timer_.wait_time(); }
    std::optional<double> spawn_ratio;

    void update_peeps_cached_positions();
    void on_peep_group_left(PeepGroup& group);
    void on_peep_count(int count);
    // A group gone for good: out of the list at once, destroyed at the end of the spawner's next step (or
    // with the spawner, before the scene's overlap world goes).
    void free_group(PeepGroup& group);

    // Debug operations.
    void debug_clear_peeps();
    void debug_spawn_peeps();
    void debug_hungry_peeps();
    void debug_toilet_peeps();

    engine::Vec2 spawn_location;
    // The groups in the zoo, in order of creation.
    const std::vector<std::unique_ptr<PeepGroup>>& peep_groups() const { return peep_groups_; }

  private:
    void on_spawn_timer();
    void set_peep_count(int count);
    void step(double delta);

    PeepGroupWorld world_;
    std::vector<std::unique_ptr<PeepGroup>> peep_groups_;
    std::vector<std::unique_ptr<PeepGroup>> freed_groups_;
    int peep_count_ = 0;
    engine::Timer spawn_timer_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/id_refs.h"
#include "engine/nav_agent.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "peeps/group_review_controller.h"
#include "peeps/peep.h"
#include "peeps/peep_group_data.h"
#include "services/thought_manager.h"
#include "ui/click_detector.h"
#include "ui/info_bubble.h"

#include "world/camera.h"
namespace zoo {

class Animal;
class Building;
class FixtureBench;
class PeepManager;
class product_resource;

// The states of a visitor group, in this order.
enum class group_states {
    STOPPED,
    WALKING,
    OBSERVING,
    RESTING,
    USING_TOILET,
    INSIDE_RESTAURANT,
    GOING_TO_ENTRANCE,
    GOING_TO_FOOD,
    GOING_TO_RESTAURANT,
    GOING_TO_SHOP,
    GOING_TO_BENCH,
    GOING_TO_EXIT,
    GOING_TO_TOILET,
    GOING_TO_ENCLOSURE,
    WAITING_ANIMAL,
};

bool is_move_state(group_states state);  // the group walks
bool is_busy_state(group_states state);  // animals seen are ignored

// What a group needs of the game scene: the visitors' walkable area, and the overlap world in which it
// sees animals and is tapped (none in a scene without one: then it sees and is tapped by nothing).
struct PeepGroupWorld {
    engine::NavGrid* navigation = nullptr;
    engine::OverlapWorld* overlaps = nullptr;
    ClickDetectorAreas* click_areas = nullptr;
};

// One place the group wants to see: an enclosure, its species and the spot from which to watch.
struct GroupDestination {
    int enclosure_id = 0;
    IdRefs::ANIMAL_SPECIES species{};
    engine::Vec2 view_position;
};

// One visiting group of one to six guests, owned by the spawner. It comes up the road, pays at the gate
// or turns back, walks to the enclosures it wants to see, watches their animals, forms thoughts and
// leaves with a reason; its needs drain meanwhile. It moves itself along the visitors' walkable area
// while a navigation agent plans its way, only in the moving states; its decisions run on its timers.
//
// What a renderer reads: `position`, `z_index()`, `peeps()` (each member's place, colours, frame and
// bubbles) and `info_bubble()`; it calls `on_screen_entered` and `on_screen_exited` as the group comes
// into view and leaves it.
class PeepGroup : public engine::Object, public CameraTarget {
  public:
    // The camera follows it from its screen's go-to button.
    engine::Vec2 camera_target_position() const override { return position; }

    using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
    using REVIEW_ELEMENT_IDS = IdRefs::REVIEW_ELEMENT_IDS;
    using REASON = IdRefs::GROUP_REASON_TO_LEAVE;

    static constexpr engine::Vec2 kExitPoint{-1510.0, 790.0};
    static constexpr engine::Vec2 kResetPoint{-1300.0, 675.0};
    static constexpr std::array<engine::Vec2, 6> position_offsets = {
        engine::Vec2{0, -10}, engine::Vec2{12, -10}, engine::Vec2{0, -6},
        engine::Vec2{-6, 0},  engine::Vec2{6, 0},    engine::Vec2{0, 6}};

    // Creation: the group waits this long in the world before it sets itself up.
    static constexpr double kSetUpSeconds = 0.5;
    static constexpr int kShortestTargetReach = 5;  // pixels
    static constexpr int kLongestTargetReach = 10;
    // Sizes by the zoo's guest count.
    static constexpr int kMidCrowd = 500;
    static constexpr int kBigCrowd = 1000;
    static constexpr double kDefaultSpeed = 24.0;
    static constexpr int kSlowestSpeed = 16;
    static constexpr int kFastestSpeed = 24;
    static constexpr double kLeastTolerance = 0.2;
    static constexpr double kMostTolerance = 1.4;
    static constexpr double kLowestToleranceDraw = 0.85;
    static constexpr double kHighestToleranceDraw = 1.55;
    static constexpr double kLowestLoadedToleranceDraw = 0.8;
    static constexpr double kHighestLoadedToleranceDraw = 1.6;
    static constexpr int kLevelOneUpTo = 60;  // of the product-level draw
    static constexpr int kLevelTwoUpTo = 85;
    static constexpr int kPrefersRestaurantsFrom = 70;
    static constexpr int kEnclosureDraws = 5;
    // Needs.
    static constexpr double kNeedsMax = 100.0;
    static constexpr double kTiredBelow = 40.0;
    static constexpr double kHungryUpTo = 50.0;
    static constexpr double kToiletBelow = 40.0;
    static constexpr double kUnmetNeedBelow = 1.0;
    // Souvenirs.
    static constexpr double kSouvenirResistance = 2.0;
    static constexpr double kLeastSouvenirTolerance = 0.3;
    static constexpr double kMostSouvenirTolerance = 2.0;
    static constexpr std::array<double, 3> kSouvenirWishByRarity = {0.1, 0.2, 0.4};
    // Waits.
    static constexpr double kStoppedSeconds = 5.0;
    static constexpr double kObservingSeconds = 30.0;
    static constexpr double kRestingSeconds = 20.0;
    static constexpr double kDecaySeconds = 5.0;
    static constexpr double kAnimalWaitSeconds = 10.0;
    static constexpr double kStuckCheckSeconds = 10.0;
    static constexpr double kRestaurantSeconds = 15.0;
    // Sight radii.
    static constexpr double kFirstSightRadius = 150.0;
    static constexpr double kObservingSightRadius = 75.0;
    static constexpr double kWaitingSightRadius = 250.0;
    static constexpr double kWalkingSightRadius = 150.0;
    // Sightings.
    static constexpr int kDeadAnimalMonths = 3;
    static constexpr double kUnhappyAnimalBelow = 0.6;
    static constexpr int kUnhappyAnimalMonthsInZoo = 3;
    static constexpr double kDirtyEnclosureFrom = 0.25;
    // Leaving.
    static constexpr int kTooFewSpeciesBelow = 3;
    static constexpr int kFewSpeciesBelow = 10;
    static constexpr double kHappyAnimalsAbove = 0.7;
    static constexpr double kGreatSelectionAbove = 2500.0;
    static constexpr double kGreatEntranceAbove = 1.75;
    static constexpr int kEntranceLevel = 2;
    static constexpr double kTapRadius = 16.0;
    static constexpr double kAreaStepPixels = 8.0;
    // A group reset onto the reset point walks on from the nearest walkable cell this near it.
    static constexpr int kResetSearchSteps = 12;

    PeepGroup(PeepManager& manager, PeepGroupWorld world, engine::Vec2 position);
    ~PeepGroup() override;

    // Creation (new group with none, a saved one with its record): after kSetUpSeconds the group sets
    // itself up and stops.
    void enter_world(std::optional<PeepGroupRecord> loaded);
    // The set-up itself; a group without members frees itself.
    void initialize_peep_group(const std::optional<PeepGroupRecord>& data);
    void initialize_peep_group_destinations();

    void change_state(group_states state);
    void get_new_destination();
    void leave_zoo();
    void reset_state();
    void check_if_group_stuck();
    void update_cached_position() { cached_position = position; }
    void move_toward_direction(engine::Vec2 towards, double delta) { position += towards * (speed * delta); }
    // Every member shows the amount in its money bubble.
    void money_bubble(double amount);
    void add_thought(PEEP_THOUGHTS thought, ThoughtManager::StringData string_data = {});
    void tought_bubble(int frame);
    void show_peeps();
    // A fixed step: draw order, and in a moving state the walk and the arrival.
    void physics_process(double delta);

    // Handlers of the tap, the screen, erased paths and seen animals.
    void on_clicked();
    void on_screen_entered();
    void on_screen_exited();
    void on_path_erased(engine::Cell cell);
    void on_animal_seen(Animal& animal);

    // Needs: setting one clamps it to 0..100, sets its search flag and notes an unmet need.
    double needs_rest() const { return needs_rest_; }
    double needs_hunger() const { return needs_hunger_; }
    double needs_toilet() const { return needs_toilet_; }
    void set_needs_rest(double value);
    void set_needs_hunger(double value);
    void set_needs_toilet(double value);
    double souvenir_desireability() const { return souvenir_desireability_; }
    void set_souvenir_desireability(double value);

    // The record a save keeps, once the group is set up.
    PeepGroupRecord saved_record() const;
    // A saved group's record until it is set up.
    const std::optional<PeepGroupRecord>& pending_record() const { return pending_record_; }

    int id = 0;
    std::optional<int> peep_count;
    double speed = kDefaultSpeed;
    engine::Vec2 position;
    engine::Vec2 direction;
    group_states group_state = group_states::STOPPED;
    std::vector<GroupDestination> group_desired_destinations;
    std::vector<IdRefs::ANIMAL_SPECIES> group_desired_animals;
    std::vector<int> desired_enclosure_ids;
    std::vector<IdRefs::ANIMAL_SPECIES> observed_animals;
    IdRefs::ANIMAL_SPECIES favorite_animal = IdRefs::ANIMAL_SPECIES::CAPYBARA;
    double observed_animals_happiness_sum = 0.0;
    double observed_species_rating_sum = 0.0;
    bool searching_rest_spot = false;
    bool searching_food_spot = false;
    bool searching_toilet = false;
    bool moving_towards_exit = false;
    bool moving_towards_entrance = true;
    bool has_entered_zoo = false;
    engine::Handle<FixtureBench> bench;
    engine::Handle<Building> target_building;
    engine::Handle<Building> target_toilet;
    std::vector<int> visited_buildings;
    std::vector<engine::Handle<Building>> unreacheable_buildings;
    std::vector<const product_resource*> peep_group_inventory;
    bool holding_item = false;
    bool prefers_restaurants = false;
    std::vector<Thought> thoughts;
    double min_utility_score_tolerance = 1.0;
    int min_product_level = 1;
    double souvenir_resistance = kSouvenirResistance;
    double min_souvenir_utility_score_tolerance = kMostSouvenirTolerance;
    bool wants_souvenir = false;
    double spent_money = 0.0;
    engine::Vec2 cached_position;

    bool is_initialized() const { return initialized_; }
    bool is_on_screen() const { return on_screen_; }
    bool has_left() const { return has_left_; }
    int z_index() const { return z_index_; }
    double sight_radius() const { return sight_radius_; }
    const std::vector<std::unique_ptr<Peep>>& peeps() const { return peeps_; }
    GroupReviewController& review() { return review_; }
    const GroupReviewController& review() const { return review_; }
    const engine::NavAgent& agent() const { return *agent_; }
    InfoBubble& info_bubble() { return info_bubble_; }
    ClickDetector& click_detector() { return click_detector_; }
    double state_time_left() const { return state_timer_.time_left(); }
    bool is_waiting_for_animal() const { return animal_wait_timer_.is_running(); }

    engine::Signal<PeepGroup&> peep_group_left;
    engine::Signal<int> peep_count_added;
    // The spawner's subscriptions to the two, which end with the group.
    std::vector<engine::Connection> spawner_connections;

  private:
    void set_up(const std::optional<PeepGroupRecord>& loaded);
    void initialize_new_group();
    void initialize_loaded_group(const PeepGroupRecord& data);
    void choose_desired_enclosures();
    void create_members();
    void sit_down();
    void head_for_building(const engine::Handle<Building>& building);
    void head_for(engine::Vec2 target);
    void follow_position(bool at_once);
    // Toilets and food places come with the shops; until then none is found.
    bool search_toilet() const { return false; }
    bool search_food_place() const { return false; }
    void leave_for(REASON reason);
    void on_arrived();
    void gate_decision();
    void on_state_timeout();
    void on_decay();
    void on_animal_wait_ended();
    void set_sight_radius(double radius);
    void set_members_state(PEEP_STATES state);
    void place_members();
    void drop_front_destination();
    void forget_species_destinations(IdRefs::ANIMAL_SPECIES species);
    void note_new_species(Animal& animal);
    void add_closing_review_elements();
    void free_bench();
    void place_at(engine::Vec2 point);
    void leave_screen();

    PeepManager& manager_;
    PeepGroupWorld world_;
    std::optional<PeepGroupRecord> pending_record_;
    std::unique_ptr<engine::NavAgent> agent_;
    std::vector<std::unique_ptr<Peep>> peeps_;
    GroupReviewController review_;
    double needs_rest_ = kNeedsMax;
    double needs_hunger_ = kNeedsMax;
    double needs_toilet_ = kNeedsMax;
    double rest_drain_rate = 0.0;
    double hunger_drain_rate = 0.0;
    double toilet_drain_rate = 0.0;
    double souvenir_desireability_ = 0.0;
    bool initialized_ = false;
    bool on_screen_ = false;
    bool has_left_ = false;
    int z_index_ = 0;
    double sight_radius_ = kFirstSightRadius;
    engine::ShapeId sight_probe_ = engine::ShapeId::NONE;
    engine::ShapeId tap_area_ = engine::ShapeId::NONE;
    ClickDetector click_detector_{*this, ClickDetector::ANSWER::TELL_OWNER};
    InfoBubble info_bubble_;
    engine::Timer state_timer_;
    engine::Timer decay_timer_;
    engine::Timer animal_wait_timer_;
    engine::Timer stuck_timer_;
    engine::Timer restaurant_timer_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

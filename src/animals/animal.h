#pragma once

#include <memory>
#include <optional>
#include <string>

#include "animals/animal_health.h"
#include "animals/habitat_calculator.h"
#include "core/content/records/animal_resource.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/nav_agent.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/vec2.h"
#include "ui/click_detector.h"
#include "ui/info_bubble.h"

#include "world/camera.h"
namespace zoo {

class AnimalFeed;
class Enclosure;
class Shelter;

// ANIMAL_STATES, in this order; the state is never saved.
enum class ANIMAL_STATES {
    IDLE,
    WANDER,
    SWIMMING,
    MOVING_TOWARDS_REST,
    MOVING_TOWARDS_FOOD,
    MOVING_TOWARDS_MATE,
    EATING,
    RUNNING,
    RESTING,
    WAITING,
    MATING,
    DEAD,
    INSIDE_SHELTER,
};

bool is_moving_state(ANIMAL_STATES state);
bool is_filling_state(ANIMAL_STATES state);
// The first column of the state's two-frame animation.
int animation_column(ANIMAL_STATES state);

// The sheet row of a colour variation (from 1) walking up the screen; the next row walks down it.
int base_sprite_row(int variation, IdRefs::ANIMAL_GENDERS gender, bool separate_gender_sprites);

// The picture floating above an animal for a moment.
enum class ANIMAL_ICONS { HAPPY_SMILE, BAD_SMILE, HEART, DEAD_ICON };

struct FloatingIcon {
    ANIMAL_ICONS icon = ANIMAL_ICONS::HAPPY_SMILE;
    double rise = 0.0;   // pixels above its start, 0 to kIconRise
    double alpha = 1.0;  // 1 opaque
};

// One animal in an enclosure, owned by the animal manager (weak handles elsewhere). It decides what to do
// from its needs on a decision timer, drains them on a decay timer, walks, runs and swims on its
// enclosure's navigation areas, eats at feed spots, rests (inside shelters where it can), leaves
// droppings, judges its habitat and keeps its health.
class Animal : public engine::Object, public CameraTarget {
  public:
    // The camera follows it from its screen's go-to button.
    engine::Vec2 camera_target_position() const override { return position_; }

    static constexpr double kDecisionSeconds = 4.0;
    static constexpr double kDecaySeconds = 1.0;
    static constexpr double kNoSwimSeconds = 3.0;
    // A moving state that no decision timer watches ends after this long, wherever the animal is.
    static constexpr double kLongestMoveSeconds = 60.0;
    static constexpr double kNeedsMax = 100.0;
    static constexpr double hunger_drain_rate = 0.8;
    static constexpr double rest_drain_rate = 0.5;
    static constexpr double play_drain_rate = 0.5;
    static constexpr double dropping_drain_rate = 0.2;
    static constexpr double kMostExtraDroppingDrain = 1.5;
    static constexpr double kFilledAbove = 90.0;
    static constexpr double kHungryBelow = 35.0;
    static constexpr double kTiredBelow = 30.0;
    static constexpr double kBoredBelow = 75.0;
    static constexpr int kWanderAbove = 75;     // of a draw from 0 to 100 at each IDLE entry
    static constexpr double kEatingFill = 2.0;  // per second
    static constexpr double kRestingFill = 0.5;
    static constexpr double kRunningFill = 2.0;
    static constexpr double kShelterReach = 30.0;  // pixels from the entrance that let it leap in
    static constexpr int kResetPositionDraws = 16;
    // The floating icon: shown, then rising, then fading.
    static constexpr double kIconShowSeconds = 0.5;
    static constexpr double kIconRiseSeconds = 1.0;
    static constexpr double kIconFadeSeconds = 0.5;
    static constexpr double kIconRise = 10.0;
    static constexpr int kDeadColumn = 10;
    static constexpr double kStarvingBelow = 0.1;  // hunger that harms its health
    static constexpr int kSavedMonthsOfLife = 20;  // the age of a saved animal that has none
    static constexpr double kTapRadius = 14.0;
    // Its tap area is also what visitor groups see of it, on this layer; the area's detector names it.
    static constexpr std::uint32_t kSightLayer = engine::collision_layer(3);
    static constexpr int kNearestCellSteps = 6;
    // The life cycle's monthly step.
    static constexpr int kMonthsAsEgg = 3;
    static constexpr int kOldAgeDrawAbove = 70;     // of a draw from 0 to 100, past the expected lifetime
    static constexpr int kShortestWaitSeconds = 5;  // before an old-age death or a birth
    static constexpr int kLongestWaitSeconds = 110;
    static constexpr double kElderlyShare = 0.9;  // of the expected lifetime
    static constexpr double kFitToMate = 0.9;     // habitat happiness and health
    // A partner waits, and a seeker walks to it, this long at most.
    static constexpr double kMateWaitSeconds = 30.0;  // how far a target off its area is traded for one on it

    // Its tap area goes into `click_areas` when given.
    explicit Animal(ClickDetectorAreas* click_areas = nullptr);
    ~Animal() override;

    // Before it enters the game scene: the species, where it stands, its enclosure (none sends it to
    // storage at once) and its saved state (a stored record's or a save entry's keys).
    void initialize_animal(const animal_resource& species, engine::Vec2 position, Enclosure* enclosure,
                           const engine::Json& saved_state);
    // Its timers, habitat and health start; it rests if it was inside a shelter, else idles; a dead one
    // dies again at the end of the step; one on a cell animals cannot stand on moves to a valid one.
    void enter_game_scene();

    // One fixed step of `delta` seconds: animation, filling, moving and arrival.
    void physics_process(double delta);

    void change_state(ANIMAL_STATES state);
    // The centre of a random enclosure cell; none without an enclosure, and the animal goes to storage.
    std::optional<engine::Vec2> get_new_destination();
    // Leaves the world: `animal_removed` tells the manager and the enclosure.
    void remove_animal();
    // A living animal becomes a stored record; a dead one just leaves.
    void send_to_storage();
    void update_cached_position();
    void spawn_smile(ANIMAL_ICONS icon);
    void spawn_dropping();
    void reset_position();
    void on_clicked();
    void debug_toggle_pathfinding_draw() { draw_path_ = !draw_path_; }

    // Judges the enclosure's statistics again.
    void update_habitat_happiness();
    // The health tick: hunger, herd and habitat.
    void calculate_health();
    // Death by `cause`: infants, eggs and swimmers refuse; a dead animal lies where it is until a zookeeper
    // takes it away. While the game runs the death is announced and booked.
    void die(IdRefs::CAUSE_OF_DEATH cause);

    // The life cycle: each game month it ages, may die of old age, grows up, carries its young or wishes to
    // mate; a wish leads it to a partner of the other gender who waits for it.
    void on_pass_month();
    void check_if_wants_to_mate();
    void look_for_mate();
    void wait_for_mate(Animal& seeker);
    void mate();
    void give_birth();
    void grow_up();
    void spawn_from_egg();

    // The renderer tells it when it comes on screen and goes off it.
    void on_visibility_entered();
    void on_visibility_exited() { on_screen_ = false; }

    // The save entry of "animalData", from the cached position.
    engine::Json get_saved_data() const;

    // Identity
    int id = 0;
    std::string animal_name;
    IdRefs::ANIMAL_GENDERS animal_gender = IdRefs::ANIMAL_GENDERS::FEMALE;
    IdRefs::ANIMAL_SOURCES source = IdRefs::ANIMAL_SOURCES::NONE;
    const animal_resource& animal_res() const { return *animal_res_; }
    IdRefs::ANIMAL_SPECIES animal_species() const { return animal_res_->id; }
    Enclosure* enclosure() const;

    // Needs, each kept in 0..100.
    double needs_hunger() const { return needs_hunger_; }
    double needs_rest() const { return needs_rest_; }
    double needs_play() const { return needs_play_; }
    double needs_dropping() const { return needs_dropping_; }
    void set_needs_hunger(double value);
    void set_needs_rest(double value);
    void set_needs_play(double value);
    void set_needs_dropping(double value);

    // Behaviour
    ANIMAL_STATES current_state() const { return current_state_; }
    double speed() const { return speed_; }
    engine::Vec2 direction() const { return direction_; }
    engine::Vec2 position() const { return position_; }
    AnimalFeed* target_feed() const;
    Shelter* target_shelter() const;
    bool is_swimming() const { return is_swimming_; }
    bool is_inside_shelter() const { return is_inside_shelter_; }
    double base_speed = 0.0;
    double run_speed = 0.0;
    engine::Handle<Animal> found_mate;

    // Life cycle
    bool is_infant = false;
    bool is_elderly = false;
    bool is_egg = false;
    int months_as_egg = 0;
    bool is_animal_pregnant = false;
    int months_pregnant = 0;
    bool is_looking_for_mate = false;
    int months_of_life = 0;
    int months_in_zoo = 0;
    bool is_dead = false;
    int months_dead = 0;
    IdRefs::CAUSE_OF_DEATH reason_of_death = IdRefs::CAUSE_OF_DEATH::OLD_AGE;
    bool is_albino = false;

    // Drawing
    int animal_color_variation = 1;
    int base_sprite_y() const { return base_sprite_y_; }
    int sprite_x() const { return sprite_x_; }  // first column of the animation
    int sprite_y() const { return sprite_y_; }
    int frame() const { return frame_; }
    bool flip_h() const { return flip_h_; }
    int z_index() const { return z_index_; }
    double frame_period() const;
    const std::optional<FloatingIcon>& floating_icon() const { return floating_icon_; }
    bool draws_path() const { return draw_path_; }
    const engine::NavAgent* agent() const { return agent_.get(); }
    engine::Vec2 sprite_scale{1.0, 1.0};  // the placing wobble
    double cached_global_position_x = 0.0;
    double cached_global_position_y = 0.0;

    const AnimalHabitatCalculator& habitat_calculator() const { return *habitat_; }
    const AnimalHealth& health() const { return *health_; }
    InfoBubble& info_bubble() { return info_bubble_; }
    ClickDetector& click_detector() { return click_detector_; }

    engine::Signal<Animal&> spawn_cub;
    engine::Signal<Animal&> animal_removed;

  private:
    void read_saved_state(const engine::Json& saved_state);
    void take_saved_shelter(engine::Vec2 saved_position);
    void set_up_sprite_rows();

    void enter_idle();
    void watch_state_length();
    void on_state_too_long();
    void finish_monthly_step();
    void on_old_age_wait_ended();
    void on_birth_wait_ended();
    void meet_mate();
    void free_partner();
    void stop_waiting_for(const Animal& seeker);
    void on_decision();
    void on_decay();
    void look_for_food();
    bool eat();  // false when there was nothing left to eat
    void look_for_rest();
    void fill_needs(double delta);
    void leave_rest();
    void move(double delta);
    void follow_water();
    void on_arrived();
    void arrive_at_rest();
    void head_for(std::optional<engine::Vec2> position);
    void update_facing();
    void set_draw_order_from_cell();
    void start_swim();
    void stop_swim();
    void on_no_swim_ended();
    void leap(engine::Vec2 to, bool into_shelter);
    void finish_leap(bool into_shelter);
    void move_tap_area();

    HabitatStatistics habitat_statistics() const;

    const animal_resource* animal_res_ = nullptr;
    engine::Handle<Enclosure> enclosure_;
    double needs_hunger_ = 70.0;
    double needs_rest_ = 70.0;
    double needs_play_ = 70.0;
    double needs_dropping_ = kNeedsMax;
    ANIMAL_STATES current_state_ = ANIMAL_STATES::IDLE;
    ANIMAL_STATES state_before_swim_ = ANIMAL_STATES::IDLE;
    double speed_ = 0.0;
    engine::Vec2 direction_;
    engine::Vec2 position_;
    engine::Handle<AnimalFeed> target_feed_;
    engine::Handle<Shelter> target_shelter_;
    bool is_swimming_ = false;
    bool is_inside_shelter_ = false;
    bool removed_ = false;
    bool on_screen_ = false;
    engine::Vec2 agent_target_;
    bool draw_path_ = false;

    int base_sprite_y_ = 0;
    int sprite_x_ = 0;
    int sprite_y_ = 0;
    int frame_ = 0;
    bool flip_h_ = false;
    int z_index_ = 0;
    std::optional<FloatingIcon> floating_icon_;

    std::unique_ptr<engine::NavAgent> agent_;
    std::unique_ptr<AnimalHabitatCalculator> habitat_;
    std::unique_ptr<AnimalHealth> health_;
    engine::Timer state_timer_;
    engine::Timer decay_timer_;
    engine::Timer frame_timer_;
    engine::Timer no_swim_timer_;
    engine::Timer health_timer_;
    engine::Timer state_limit_timer_;
    engine::Timer old_age_timer_;
    engine::Timer birth_timer_;
    std::unique_ptr<engine::Tween> leap_tween_;
    std::unique_ptr<engine::Tween> icon_tween_;
    InfoBubble info_bubble_;
    ClickDetector click_detector_;
    ClickDetectorAreas* click_areas_;
    std::optional<engine::ShapeId> tap_area_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

/*
 * Runs an animal as a state machine over its needs. A decay timer lowers the needs, a decision
 * timer picks the next state from them, and change_state does that state's entry work: speed,
 * timers and destination. Eating, running and resting stop the decision timer and go on until
 * fill_needs finds their need full. initialize_animal must come before enter_game_scene, which
 * uses the habitat, health and enclosure set there. Death and removal stop the timers and free a
 * partner.
 */
#include "animals/animal.h"

#include <algorithm>
#include <limits>

#include "animals/animal_feed.h"
#include "animals/animal_storage_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/translator.h"
#include "progression/conservation/conservation_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/input_controller.h"
#include "world/shelters/shelter.h"
#include "world/tile_map_ref.h"

namespace zoo {

using enum ANIMAL_STATES;

bool is_moving_state(ANIMAL_STATES state) {
    return state == WANDER || state == SWIMMING || state == MOVING_TOWARDS_FOOD ||
           state == MOVING_TOWARDS_REST || state == MOVING_TOWARDS_MATE || state == RUNNING;
}

bool is_filling_state(ANIMAL_STATES state) { return state == RUNNING || state == EATING || state == RESTING; }

int animation_column(ANIMAL_STATES state) {
    switch (state) {
        case WANDER:
        case MOVING_TOWARDS_FOOD:
        case RUNNING:
        case MOVING_TOWARDS_REST:
        case MOVING_TOWARDS_MATE:
            return 2;
        case SWIMMING:
            return 8;
        case EATING:
            return 4;
        case RESTING:
            return 6;
        case DEAD:
            return Animal::kDeadColumn;
        default:
            return 0;
    }
}

namespace {

std::string filled_text(std::string_view key, const std::string& value) {
    return engine::format(tr(key), std::span<const std::string>(&value, 1));
}

}  // namespace

// The callbacks capture `this`, so the animal must stay at one address while its timers live.
// `click_areas` may be null; when given, it must outlive the animal, whose destructor takes the
// tap area out of it.
Animal::Animal(ClickDetectorAreas* click_areas)
    : state_timer_(game_clock(), kDecisionSeconds, [this] { on_decision(); }),
      decay_timer_(
          game_clock(), kDecaySeconds, [this] { on_decay(); }, engine::TimerMode::REPEATING),
      frame_timer_(
          game_clock(), 1.0, [this] { frame_ = 1 - frame_; }, engine::TimerMode::REPEATING),
      no_swim_timer_(game_clock(), kNoSwimSeconds, [this] { on_no_swim_ended(); }),
      health_timer_(
          game_clock(), AnimalHealth::kHealthTickSeconds, [this] { calculate_health(); },
          engine::TimerMode::REPEATING),
      state_limit_timer_(game_clock(), kLongestMoveSeconds, [this] { on_state_too_long(); }),
      old_age_timer_(game_clock(), kLongestWaitSeconds, [this] { on_old_age_wait_ended(); }),
      birth_timer_(game_clock(), kLongestWaitSeconds, [this] { on_birth_wait_ended(); }),
      info_bubble_(
          *this,
          [this] {
              return InfoBubbleLines{animal_name, std::nullopt};
          },
          [this] { return position_; }),
      click_detector_(*this, ClickDetector::ANSWER::TELL_OWNER),
      click_areas_(click_areas) {}

Animal::~Animal() {
    if (click_areas_ && tap_area_) click_areas_->remove(*tap_area_);
}

Enclosure* Animal::enclosure() const { return enclosure_.get(); }
AnimalFeed* Animal::target_feed() const { return target_feed_.get(); }
Shelter* Animal::target_shelter() const { return target_shelter_.get(); }

void Animal::set_needs_hunger(double value) { needs_hunger_ = std::clamp(value, 0.0, kNeedsMax); }
void Animal::set_needs_rest(double value) { needs_rest_ = std::clamp(value, 0.0, kNeedsMax); }
void Animal::set_needs_play(double value) { needs_play_ = std::clamp(value, 0.0, kNeedsMax); }
void Animal::set_needs_dropping(double value) { needs_dropping_ = std::clamp(value, 0.0, kNeedsMax); }

// Seconds per frame: a scale of 0 gives 1.0 and a scale of 1 gives 0.5. The scale must stay below
// 2 to keep the period above zero.
double Animal::frame_period() const { return 1.0 - 0.5 * animal_res_->animation_speed_scale; }

void Animal::initialize_animal(const animal_resource& species, engine::Vec2 position, Enclosure* enclosure,
                               const engine::Json& saved_state) {
    animal_res_ = &species;
    enclosure_ = enclosure;
    position_ = position;
    habitat_ = std::make_unique<AnimalHabitatCalculator>(species);
    health_ = std::make_unique<AnimalHealth>(rng());
    read_saved_state(saved_state);
    // The stored record is made from this object, so the saved state is read first. An animal that
    // returns here has no agent_, which is why change_state and die test for one.
    if (!enclosure) {
        send_to_storage();
        return;
    }
    if (is_inside_shelter_) take_saved_shelter(position);
    if (months_of_life < species.months_to_adulthood) is_infant = true;
    set_up_sprite_rows();
    frame_timer_.start(frame_period());
    base_speed = species.base_speed;
    run_speed = species.run_speed;
    speed_ = base_speed;
    agent_ = std::make_unique<engine::NavAgent>(
        species.can_swim ? enclosure->water_region() : enclosure->land_region(), TileMapRef::cell_to_position,
        TileMapRef::position_to_cell(position), engine::OwnerMoves{});
    if (species.target_reach > 0.0) agent_->set_target_reach(species.target_reach);
    agent_->set_position(position);
    connections_.push_back(agent_->arrived.connect([this] { on_arrived(); }));
    update_cached_position();
}

// Finds the shelter again by distance: the available one nearest the saved position is taken. With
// none available the animal counts as outside, so enter_game_scene starts it idle instead of
// resting.
void Animal::take_saved_shelter(engine::Vec2 saved_position) {
    Shelter* nearest = nullptr;
    double nearest_distance = std::numeric_limits<double>::infinity();
    for (Shelter* shelter : enclosure_->available_shelters()) {
        const double distance = shelter->shelter_position().distance_to(saved_position);
        if (distance < nearest_distance) {
            nearest = shelter;
            nearest_distance = distance;
        }
    }
    target_shelter_ = nearest;
    if (!nearest) {
        is_inside_shelter_ = false;
        return;
    }
    z_index_ = nearest->shelter_interior_z_index();
}

// A look takes two rows, one per walking direction, and separate gender sprites double that.
// Variation 3 gives row 4 without them; with them it gives 8 for a male and 10 for a female.
int base_sprite_row(int variation, IdRefs::ANIMAL_GENDERS gender, bool separate_gender_sprites) {
    if (!separate_gender_sprites) return (variation - 1) * 2;
    return (variation - 1) * 4 + (gender == IdRefs::ANIMAL_GENDERS::FEMALE ? 2 : 0);
}

void Animal::set_up_sprite_rows() {
    base_sprite_y_ =
        base_sprite_row(animal_color_variation, animal_gender, animal_res_->separate_gender_sprites);
    sprite_y_ = base_sprite_y_;
    sprite_x_ = 0;
    // The albino look comes just past the ordinary variations: with 4 of them, variation 5 is the
    // albino.
    if (animal_color_variation == animal_res_->possible_sprite_variations + 1) is_albino = true;
}

void Animal::enter_game_scene() {
    connections_.push_back(habitat_->happy_smile.connect([this] { spawn_smile(ANIMAL_ICONS::HAPPY_SMILE); }));
    connections_.push_back(habitat_->bad_smile.connect([this] { spawn_smile(ANIMAL_ICONS::BAD_SMILE); }));
    connections_.push_back(
        health_->animal_died.connect([this](IdRefs::CAUSE_OF_DEATH cause) { die(cause); }));
    connections_.push_back(health_->hunger_noticed.connect([this] {
        signal_bus().notification.emit(filled_text("NOTIFICATION_ANIMAL_HUNGRY", animal_name), position_);
    }));
    connections_.push_back(
        enclosure_->enclosure_stats_updated.connect([this] { update_habitat_happiness(); }));
    connections_.push_back(
        signal_bus().update_cached_positions.connect([this] { update_cached_position(); }));
    connections_.push_back(time_manager().on_pass_month.connect([this] { on_pass_month(); }));
    connections_.push_back(click_detector_.clicked.connect([this] { on_clicked(); }));
    connections_.push_back(
        click_detector_.clean_view_tapped.connect([this] { spawn_smile(ANIMAL_ICONS::HEART); }));
    if (click_areas_)
        tap_area_ = click_areas_->add(click_detector_, engine::CircleShape{kTapRadius},
                                      InputController::kClickDetectorLayers | kSightLayer);
    move_tap_area();
    update_habitat_happiness();
    health_timer_.start();
    head_for(get_new_destination());
    info_bubble_.hide();
    change_state(is_inside_shelter_ ? RESTING : IDLE);
    if (is_dead) {
        // The call runs later, when the animal may be gone, so it captures a weak handle instead
        // of `this`.
        const engine::Handle<Animal> self(this);
        game_clock().defer([self] {
            if (self) self->die(self->reason_of_death);
        });
    }
    if (tile_map_ref().is_invalid_enclosure_tile(TileMapRef::position_to_cell(position_))) reset_position();
}

// The state is stored before the entry work because that work may change it again through a nested
// call: a missing meal leads to IDLE, a missing shelter to RESTING. The outer call then returns,
// since the nested one has already set the timers. The state limit is chosen last, because it
// depends on whether the decision timer is running.
void Animal::change_state(ANIMAL_STATES state) {
    current_state_ = state;
    sprite_x_ = animation_column(state);
    if (!is_moving_state(state) && agent_) agent_->stop();
    switch (state) {
        case IDLE:
            enter_idle();
            return;  // the draw may have entered WANDER
        case WANDER:
            state_timer_.start();
            head_for(get_new_destination());
            break;
        case SWIMMING:
            state_timer_.stop();
            break;
        case MOVING_TOWARDS_FOOD:
            speed_ = base_speed;
            break;
        case EATING:
            // Going on after a failed meal would stop the decision timer that the nested call has
            // just started, and an idle animal would make no more decisions.
            if (!eat()) return;
            state_timer_.stop();
            break;
        case RUNNING:
            speed_ = run_speed;
            state_timer_.stop();
            head_for(get_new_destination());
            break;
        case RESTING:
            state_timer_.stop();
            // Rest fills by 0.5 a second and decays by 0.5 a second, so with decay running the
            // animal would never get rested.
            decay_timer_.stop();
            break;
        case MOVING_TOWARDS_REST:
            state_timer_.stop();
            speed_ = base_speed;
            look_for_rest();
            if (current_state_ != MOVING_TOWARDS_REST) return;
            break;
        case MOVING_TOWARDS_MATE:
        case WAITING:
            state_timer_.stop();
            decay_timer_.stop();
            break;
        case MATING:
            mate();
            state_timer_.start();
            break;
        default:
            break;
    }
    watch_state_length();
}

// Restarts the decay that resting, waiting or meeting a mate has stopped. A draw of 76 to 100 goes
// straight on to WANDER, about one entry in four; otherwise the animal stands until the next
// decision.
void Animal::enter_idle() {
    if (decay_timer_.is_stopped()) decay_timer_.start();
    if (rng().randi_range(0, 100) > kWanderAbove) {
        change_state(WANDER);
        return;
    }
    state_timer_.start();
    watch_state_length();
}

// A meeting lasts kMateWaitSeconds at most; other moving states that no decision timer watches are held
// to kLongestMoveSeconds; a swim lasts as long as there is water.
void Animal::watch_state_length() {
    if (current_state_ == WAITING || current_state_ == MOVING_TOWARDS_MATE)
        state_limit_timer_.start(kMateWaitSeconds);
    else if (is_moving_state(current_state_) && current_state_ != SWIMMING && state_timer_.is_stopped())
        state_limit_timer_.start(kLongestMoveSeconds);
    else
        state_limit_timer_.stop();
}

// The partner is dealt with first, because change_state overwrites the state that tells whether
// this animal was seeking or waiting.
void Animal::on_state_too_long() {
    if (current_state_ == MOVING_TOWARDS_MATE) free_partner();
    if (current_state_ == WAITING) found_mate = nullptr;
    change_state(IDLE);
}

// Needs are tested in a fixed order: with hunger at 34 and rest at 10 the animal still looks for
// food. The timer is started again first, so that the chosen state can stop it when it wants no
// further decisions.
void Animal::on_decision() {
    state_timer_.start();
    if (is_egg) return;  // an egg lies still
    // Mating lasts until the first decision after it began, 4 seconds, and a female's pregnancy
    // starts as it ends. The needs are then judged in the same call.
    if (current_state_ == MATING) {
        change_state(IDLE);
        if (animal_gender == IdRefs::ANIMAL_GENDERS::FEMALE) is_animal_pregnant = true;
    }
    if (needs_hunger_ < kHungryBelow) {
        if (enclosure_) {
            look_for_food();
            return;
        }
        change_state(IDLE);
    }
    if (needs_rest_ < kTiredBelow)
        change_state(MOVING_TOWARDS_REST);
    else if (needs_play_ < kBoredBelow)
        change_state(RUNNING);
    else if (is_looking_for_mate)
        look_for_mate();
    else
        change_state(IDLE);
}

// Runs once a second, so the rates are per second: hunger falls from 70 to below 35 in 44 ticks.
// The dropping need loses 0.2 to 1.7 a tick, so a full 100 lasts at least 59 ticks and about 104
// on average.
void Animal::on_decay() {
    if (is_egg) return;
    set_needs_rest(needs_rest_ - rest_drain_rate);
    set_needs_hunger(needs_hunger_ - hunger_drain_rate);
    set_needs_play(needs_play_ - play_drain_rate);
    set_needs_dropping(needs_dropping_ -
                       (dropping_drain_rate + rng().randf_range(0.0, kMostExtraDroppingDrain)));
    if (needs_dropping_ < 1.0) spawn_dropping();
}

// Having no feed spots and having only empty ones both put the enclosure in the work queue.
// Without a spot the state is left as it is, and the next decision tries again if the animal is
// still hungry.
void Animal::look_for_food() {
    const auto& feeds = enclosure_->feed_instances();
    if (feeds.empty()) {
        enclosure_->add_to_work_queue();
        return;
    }
    std::vector<AnimalFeed*> with_meals;
    for (const auto& feed : feeds)
        if (feed->meal_count() > 0) with_meals.push_back(feed.get());
    AnimalFeed** chosen = rng().pick(with_meals);
    if (!chosen) {
        enclosure_->add_to_work_queue();
        change_state(IDLE);
        return;
    }
    if (!agent_->set_destination({(*chosen)->cell()})) {
        signal_bus().notification.emit(filled_text("NOTIFICATION_ANIMAL_CANT_FIND_PATH_TO_FOOD", animal_name),
                                       position_);
        change_state(IDLE);
        return;
    }
    target_feed_ = *chosen;
    change_state(MOVING_TOWARDS_FOOD);
}

// The spot may have gone or been emptied while the animal walked, so it is checked again here. The
// target is cleared either way, which makes one target good for one meal at most.
bool Animal::eat() {
    AnimalFeed* feed = target_feed_.get();
    target_feed_ = nullptr;
    if (!feed || feed->meal_count() <= 0) {
        change_state(IDLE);
        return false;
    }
    feed->eat_meal();
    return true;
}

void Animal::look_for_rest() {
    // The const reference keeps a temporary list alive to the end of the function, as the pointer
    // from pick needs.
    const std::vector<Shelter*>& shelters =
        enclosure_ ? enclosure_->available_shelters() : std::vector<Shelter*>{};
    Shelter* const* shelter = rng().pick(shelters);
    if (!shelter) {
        change_state(RESTING);
        return;
    }
    target_shelter_ = *shelter;
    const std::vector<engine::Vec2>& spots =
        (*shelter)->is_entereable() ? (*shelter)->shelter_entrances() : (*shelter)->rest_spots();
    if (const engine::Vec2* spot = rng().pick(spots)) head_for(*spot);
}

// Eating gains 2.0 a second against a decay of 0.8, so hunger rises from 34 to 90 in about 47
// seconds. Running gains 2.0 against 0.5. Resting gains 0.5 with decay stopped, so 30 to 90 takes
// 120 seconds.
void Animal::fill_needs(double delta) {
    switch (current_state_) {
        case EATING:
            set_needs_hunger(needs_hunger_ + kEatingFill * delta);
            if (needs_hunger_ > kFilledAbove) change_state(IDLE);
            return;
        case RUNNING:
            set_needs_play(needs_play_ + kRunningFill * delta);
            // No decision watches a run: hunger ends it too, so that the next decision finds food.
            if (needs_play_ > kFilledAbove || needs_hunger_ < kHungryBelow) change_state(IDLE);
            return;
        case RESTING:
            sprite_x_ = animation_column(RESTING);
            set_needs_rest(needs_rest_ + kRestingFill * delta);
            if (needs_rest_ > kFilledAbove) leave_rest();
            return;
        default:
            return;
    }
}

// An animal inside a shelter leaps out to a random entrance. If the shelter is gone or has no
// entrance, it counts as outside at once, and its draw order is taken from its cell again, because
// z_index_ may still hold the shelter's interior value.
void Animal::leave_rest() {
    if (!is_inside_shelter_) {
        change_state(IDLE);
        return;
    }
    Shelter* shelter = target_shelter_.get();
    const engine::Vec2* exit = shelter ? rng().pick(shelter->shelter_entrances()) : nullptr;
    if (!exit) {
        is_inside_shelter_ = false;
        set_draw_order_from_cell();
        change_state(IDLE);
        return;
    }
    leap(*exit, false);
}

// This can have a side effect: without a usable enclosure the animal has left the world by the
// time nullopt comes back.
std::optional<engine::Vec2> Animal::get_new_destination() {
    Enclosure* enclosure = enclosure_.get();
    if (!enclosure || enclosure->is_removed()) {
        send_to_storage();  // the living are kept, never lost with their enclosure
        return std::nullopt;
    }
    const engine::Cell* cell = rng().pick(enclosure->cells().ordered());
    if (!cell) return std::nullopt;
    return TileMapRef::cell_to_position(*cell);
}

void Animal::remove_animal() {
    if (removed_) return;
    // Set before the calls below, so that a handler coming back here or into send_to_storage
    // returns at once.
    removed_ = true;
    state_timer_.stop();
    decay_timer_.stop();
    health_timer_.stop();
    state_limit_timer_.stop();
    free_partner();
    if (Enclosure* enclosure = enclosure_.get()) enclosure->remove_animal(*this);
    animal_removed.emit(*this);
}

// The record is made before remove_animal, and the removed_ test keeps an animal that has already
// left from being stored again.
void Animal::send_to_storage() {
    if (removed_) return;
    if (Enclosure* enclosure = enclosure_.get()) enclosure->remove_animal(*this);
    if (!is_dead) {
        AnimalStorageManager& storage = animal_storage_manager();
        storage.add_animal_data(storage.store_existing_animal(*this), false);
        engine::log_line("stored animal");
    }
    remove_animal();
}

void Animal::update_cached_position() {
    cached_global_position_x = position_.x;
    cached_global_position_y = position_.y;
}

// The icon stands for 0.5 seconds, rises 10 pixels in 1 second and fades in 0.5, so it is gone
// after 2. A new smile replaces the old tween, whose last step would otherwise clear the new icon
// early.
void Animal::spawn_smile(ANIMAL_ICONS icon) {
    if (!game_manager().game_running || is_dead) return;
    floating_icon_ = FloatingIcon{icon, 0.0, 1.0};
    icon_tween_ = std::make_unique<engine::Tween>(game_clock());
    icon_tween_->wait(kIconShowSeconds)
        .animate([this](double rise) { floating_icon_->rise = rise; }, 0.0, kIconRise, kIconRiseSeconds,
                 engine::Ease::CUBIC, engine::EaseMode::IN_OUT)
        .animate([this](double alpha) { floating_icon_->alpha = alpha; }, 1.0, 0.0, kIconFadeSeconds)
        .call([this] { floating_icon_.reset(); });
    icon_tween_->play();
}

void Animal::spawn_dropping() {
    set_needs_dropping(kNeedsMax);
    if (Enclosure* enclosure = enclosure_.get())
        enclosure->add_dropping(position_, animal_res_->dropping_size);
}

void Animal::on_clicked() { info_bubble_.open(); }

HabitatStatistics Animal::habitat_statistics() const {
    const Enclosure& enclosure = *enclosure_;
    return {.terrain_coverage = enclosure.terrain_coverage(),
            .vegetation_coverage = enclosure.vegetation_coverage(),
            .enclosure_trees = enclosure.enclosure_trees(),
            .water_availability = enclosure.water_availability(),
            .highest_shelter_level = enclosure.highest_shelter_level(),
            .cell_count = static_cast<int>(enclosure.cells().size()),
            .animal_count = static_cast<int>(enclosure.enclosure_animals().size())};
}

void Animal::update_habitat_happiness() {
    if (enclosure_ && !removed_) habitat_->update_habitat_happiness(habitat_statistics());
}

// Starving means hunger below 0.1, in effect an empty need: from 70, without a meal, that takes 88
// decay ticks of 0.8. The herd is the count of animals in the enclosure.
void Animal::calculate_health() {
    if (is_dead || is_egg || !enclosure_) return;
    const int herd = static_cast<int>(enclosure_->enclosure_animals().size());
    health_->calculate_health(needs_hunger_ < kStarvingBelow,
                              companionship_ratio(herd, animal_res_->minimum_herd_size),
                              habitat_->habitat_happiness());
}

// Infants and swimmers do not die; the health part stays alive and rolls again.
void Animal::die(IdRefs::CAUSE_OF_DEATH cause) {
    if (is_infant || is_egg || current_state_ == SWIMMING) return;
    if (current_state_ == DEAD) return;
    // Must be read before is_dead is set below, or a first death would pass for a replay.
    const bool replay = is_dead;  // a loaded dead animal lies down again, silently
    reason_of_death = cause;
    if (game_manager().game_running && !replay) {
        conservation_manager().add_deceased_animal(*this, cause);
        signal_bus().notification.emit(filled_text("NOTIFICATION_ANIMAL_DEAD", animal_name), position_);
    }
    is_looking_for_mate = false;
    free_partner();
    current_state_ = DEAD;
    sprite_x_ = animation_column(DEAD);
    is_dead = true;
    health_->mark_dead();
    if (agent_) agent_->stop();
    if (Enclosure* enclosure = enclosure_.get()) enclosure->add_dead_animal(*this);
    // health_timer_ is not stopped here; calculate_health returns at once for a dead animal.
    state_timer_.stop();
    decay_timer_.stop();
    frame_timer_.stop();
    state_limit_timer_.stop();
    old_age_timer_.stop();
    birth_timer_.stop();
    frame_ = 0;
    // The tween goes first, since its last step would clear the icon set next; without one the
    // dead icon stays.
    icon_tween_.reset();
    floating_icon_ = FloatingIcon{ANIMAL_ICONS::DEAD_ICON, 0.0, 1.0};
}

}  // namespace zoo

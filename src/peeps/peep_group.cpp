/*
 * Runs one visitor group as a state machine: change_state undoes the old state through end_state,
 * then starts the timer or the walk of the new one. Game-clock timers, the agent's arrival and
 * world signals call back into the group and lead to the next state. Between those events
 * physics_process shifts the shared position along the current direction and lays the members
 * around it by fixed offsets. Set-up is delayed by enter_world, and walking stays off until
 * initialize_peep_group has made the members and set initialized_. The needs fall on a repeating
 * timer, and their setters raise the search flags.
 */
#include "peeps/peep_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "animals/animal.h"
#include "audio/soundscape_manager.h"
#include "buildings/building.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "peeps/peep_manager.h"
#include "services/helpers.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "world/fixtures/fixture.h"
#include "world/input_controller.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using REVIEW_ELEMENT_IDS = IdRefs::REVIEW_ELEMENT_IDS;

// What a group's sight sees: animals, buildings and benches.
constexpr std::uint32_t kSightLayers =
    Animal::kSightLayer | Building::kSightLayer | FixtureBench::kSightLayer;

engine::Vec2 cell_centre(engine::Cell cell) { return TileMapRef::cell_to_position(cell); }

// Coinciding points give the zero vector instead of a division by zero. From (0, 0) to (3, 4) the
// length is 5 and the result (0.6, 0.8).
engine::Vec2 unit_towards(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 gap = to - from;
    const double length = gap.length();
    return length > 0.0 ? gap / length : engine::Vec2{};
}

// Takes the newest thought, since add_thought appends at the back. The keys of its string data are
// dropped and the values kept in iteration order.
std::optional<ThoughtText> thought_text(const std::vector<Thought>& thoughts) {
    if (thoughts.empty()) return std::nullopt;
    ThoughtText text{thoughts.back().text, {}};
    for (const auto& [key, value] : thoughts.back().string_data) text.string_data.push_back(value);
    return text;
}

}  // namespace

// physics_process moves the group only in these states, and change_state stops the agent in the
// rest. A new walking state left out of this list would have its route cancelled as soon as it was
// entered.
bool is_move_state(group_states state) {
    switch (state) {
        case group_states::WALKING:
        case group_states::GOING_TO_ENCLOSURE:
        case group_states::GOING_TO_FOOD:
        case group_states::GOING_TO_RESTAURANT:
        case group_states::GOING_TO_BENCH:
        case group_states::GOING_TO_EXIT:
        case group_states::GOING_TO_TOILET:
        case group_states::GOING_TO_ENTRANCE:
        case group_states::GOING_TO_SHOP:
            return true;
        default:
            return false;
    }
}

// Not the same set as the walking states: INSIDE_RESTAURANT is busy though the group stands still,
// while walks to an enclosure, a shop or the exit are not busy.
bool is_busy_state(group_states state) {
    switch (state) {
        case group_states::GOING_TO_FOOD:
        case group_states::GOING_TO_RESTAURANT:
        case group_states::GOING_TO_TOILET:
        case group_states::GOING_TO_BENCH:
        case group_states::GOING_TO_ENTRANCE:
        case group_states::INSIDE_RESTAURANT:
            return true;
        default:
            return false;
    }
}

// world.navigation is dereferenced here and must not be null, while overlaps and click_areas may
// be. The needs are drawn straight into their fields, past the setters, and all start above the
// search thresholds. The fastest tiring case starts at 75 and loses 0.8 per 5 seconds, so it falls
// below 40 on the 44th decay, after 220 seconds.
PeepGroup::PeepGroup(PeepManager& manager, PeepGroupWorld world, engine::Vec2 start)
    : position(start),
      manager_(manager),
      world_(world),
      agent_(std::make_unique<engine::NavAgent>(*world.navigation, cell_centre,
                                                TileMapRef::position_to_cell(start), engine::OwnerMoves{})),
      needs_rest_(rng().randf_range(75.0, 100.0)),
      needs_hunger_(rng().randf_range(60.0, 90.0)),
      needs_toilet_(rng().randf_range(60.0, 90.0)),
      rest_drain_rate(rng().randf_range(0.4, 0.8)),
      hunger_drain_rate(rng().randf_range(0.5, 2.0)),
      toilet_drain_rate(rng().randf_range(0.5, 1.5)),
      info_bubble_(
          *this, [this] { return peep_group_bubble_lines(id, thought_text(thoughts)); },
          [this] { return position; }),
      state_timer_(game_clock(), kStoppedSeconds, [this] { on_state_timeout(); }),
      decay_timer_(
          game_clock(), kDecaySeconds, [this] { on_decay(); }, engine::TimerMode::REPEATING),
      animal_wait_timer_(game_clock(), kAnimalWaitSeconds, [this] { on_animal_wait_ended(); }),
      stuck_timer_(
          game_clock(), kStuckCheckSeconds, [this] { check_if_group_stuck(); }, engine::TimerMode::REPEATING),
      restaurant_timer_(game_clock(), kRestaurantSeconds, [this] { finish_meal(); }),
      toilet_timer_(game_clock(), kToiletSeconds, [this] { get_new_destination(); }) {
    agent_->set_position(start);
    click_detector_.position = start;
}

// A group can be destroyed in any state, so what it holds outside itself is given back here: a
// bench claim or a stay in a building through end_state, its share of the on-screen count through
// leave_screen, and its two shapes.
PeepGroup::~PeepGroup() {
    end_state(group_states::STOPPED);
    leave_screen();
    if (world_.overlaps && sight_probe_ != engine::ShapeId::NONE) world_.overlaps->remove(sight_probe_);
    if (world_.click_areas && tap_area_ != engine::ShapeId::NONE) world_.click_areas->remove(tap_area_);
}

// The record is parked in pending_record_ so that pending_record() can still supply it during the
// wait. The exchange empties that field before set_up runs.
void PeepGroup::enter_world(std::optional<PeepGroupRecord> loaded) {
    pending_record_ = std::move(loaded);
    game_clock().wait_for(kSetUpSeconds, this, [this] {
        const std::optional<PeepGroupRecord> loaded_record = std::exchange(pending_record_, std::nullopt);
        set_up(loaded_record);
    });
}

// Connections and shapes come first, then the group's data, and the first state last, because
// change_state needs the members and destinations in place.
void PeepGroup::set_up(const std::optional<PeepGroupRecord>& loaded) {
    agent_->set_target_reach(rng().randi_range(kShortestTargetReach, kLongestTargetReach));
    connections_.push_back(agent_->arrived.connect([this] { on_arrived(); }));
    connections_.push_back(
        signal_bus().path_erased.connect([this](engine::Cell cell) { on_path_erased(cell); }));
    connections_.push_back(click_detector_.clicked.connect([this] { on_clicked(); }));
    connections_.push_back(click_detector_.clean_view_tapped.connect([this] { tought_bubble(0); }));
    if (world_.overlaps && world_.click_areas) {
        // Both worlds are needed, because a seen shape is turned into its owner through
        // click_areas. The shapes are made before the data is restored, so place_at can carry them
        // along to a loaded group's saved position.
        sight_probe_ =
            world_.overlaps->add_probe({position, engine::CircleShape{sight_radius_}, 0, kSightLayers});
        connections_.push_back(world_.overlaps->entered(sight_probe_).connect([this](engine::ShapeId area) {
            if (const ClickDetector* detector = world_.click_areas->detector_of(area))
                on_seen(detector->parent());
        }));
        tap_area_ = world_.click_areas->add(click_detector_, engine::CircleShape{kTapRadius},
                                            InputController::kClickDetectorLayers);
    }
    decay_timer_.start();
    stuck_timer_.start();
    initialize_peep_group(loaded);
    // A group without members has been handed to the manager for freeing and must not start a
    // state or its timer.
    if (!initialized_) return;
    change_state(group_states::STOPPED);
    review_.base_star_score = current_base_star_score();
}

// Both branches must settle peep_count before the check below. The members are made last, around
// the position that a loaded record may have changed.
void PeepGroup::initialize_peep_group(const std::optional<PeepGroupRecord>& data) {
    if (data) {
        initialize_loaded_group(*data);
    } else {
        initialize_new_group();
    }
    initialize_peep_group_destinations();
    const MarketingManager& marketing = marketing_manager();
    // A higher marketing minimum cuts off the low draws: from 0, 31 of the 101 values reach 70;
    // from 40, 31 of 61 do. The draw can only turn the preference on, so a restored true survives
    // it.
    if (rng().randi_range(marketing.minimum_prefer_restaurants_chance, 100) >= kPrefersRestaurantsFrom)
        prefers_restaurants = true;
    // New groups draw at least one guest, so it is a loaded record that can end here. Past this
    // point peep_count holds a value and can be dereferenced.
    if (peep_count.value_or(0) <= 0) {
        engine::log_line("ERROR - Removing peep group with no data");
        manager_.free_group(*this);
        return;
    }
    create_members();
    initialized_ = true;
    peep_count_added.emit(*peep_count);
}

// The ranges overlap and the largest crowd is tested first: 700 guests in the zoo give a group of
// 2 to 5, and 1000 give 4 to 6.
void PeepGroup::initialize_new_group() {
    const int guests = zoo_manager().peep_count();
    if (guests >= kBigCrowd) {
        peep_count = rng().randi_range(4, 6);
    } else if (guests >= kMidCrowd) {
        peep_count = rng().randi_range(2, 5);
    } else {
        peep_count = rng().randi_range(1, 4);
    }
    const auto& species = content_manager().animals;
    // With no species loaded the favourite keeps its default, and the draw below zero elements is
    // avoided.
    if (!species.empty()) {
        const auto picked = static_cast<std::ptrdiff_t>(rng().below(species.size()));
        favorite_animal = std::next(species.begin(), picked)->id;
    }
    speed = rng().randi_range(kSlowestSpeed, kFastestSpeed);
    const MarketingManager& marketing = marketing_manager();
    // The marketing term is added, so a negative value is what lowers the tolerance. A draw of 1.5
    // with -0.3 gives 1.2; with 0 it is capped at 1.4.
    min_utility_score_tolerance = std::clamp(rng().randf_range(kLowestToleranceDraw, kHighestToleranceDraw) +
                                                 marketing.marketing_utility_score_decrease,
                                             kLeastTolerance, kMostTolerance);
    // A draw of 60 gives level 1, 85 gives level 2 and 86 gives level 3. A marketing minimum above
    // 60 therefore rules out level 1.
    const int level_draw = rng().randi_range(marketing.minimum_product_level_chance, 100);
    min_product_level = level_draw <= kLevelOneUpTo ? 1 : level_draw <= kLevelTwoUpTo ? 2 : 3;
    choose_desired_enclosures();
}

// The needs go through their setters because the search flags are not in the record: a saved rest
// of 30 raises searching_rest_spot again.
void PeepGroup::initialize_loaded_group(const PeepGroupRecord& data) {
    id = data.id;
    place_at(data.spawn_location);
    set_needs_rest(data.needs_rest);
    set_needs_hunger(data.needs_hunger);
    set_needs_toilet(data.needs_toilet);
    peep_count = data.peep_count;
    min_product_level = data.min_product_level;
    has_entered_zoo = data.has_entered_zoo;
    // value_or evaluates its argument first, so a random number is drawn even when the record
    // holds a tolerance.
    min_utility_score_tolerance = data.min_utility_score_tolerance.value_or(
        rng().randf_range(kLowestLoadedToleranceDraw, kHighestLoadedToleranceDraw));
    // Must follow the line that restores min_utility_score_tolerance, because the setter compares
    // against it to decide wants_souvenir.
    set_souvenir_desireability(data.souvenir_desireability);
    // A group that had not paid goes back to the gate.
    moving_towards_entrance = !has_entered_zoo;
    spent_money = data.spent_money;
    observed_species_rating_sum = data.observed_species_rating_sum;
    observed_animals_happiness_sum = data.observed_animals_happiness_sum;
    favorite_animal = data.favorite_animal;
    prefers_restaurants = data.prefers_restaurants;
    observed_animals = data.observed_animals;
    peep_group_inventory = data.bought_items;
    visited_buildings = data.visited_buildings;
    desired_enclosure_ids = data.desired_enclosure_ids;
    // A group saved before its set-up has no review data, and it then keeps its fresh review.
    if (data.review_data.is_object() && !data.review_data.empty()) review_.from_dict(data.review_data);
}

// The offsets limit the members to six: a count of 8 makes six members while peep_count stays 8.
// The index given here later picks the seat on a bench.
void PeepGroup::create_members() {
    const int count = std::min(*peep_count, static_cast<int>(position_offsets.size()));
    for (int i = 0; i < count; ++i) {
        auto member = std::make_unique<Peep>(i, position_offsets[static_cast<std::size_t>(i)]);
        member->position = position + member->position_offset;
        peeps_.push_back(std::move(member));
    }
}

void PeepGroup::set_needs_rest(double value) {
    needs_rest_ = std::clamp(value, 0.0, kNeedsMax);
    if (value < kTiredBelow) searching_rest_spot = true;
    if (value < kUnmetNeedBelow) review_.add_review_element(REVIEW_ELEMENT_IDS::COULD_NOT_FIND_SEATING);
}

// Unlike rest and toilet, the threshold itself counts: exactly 50 already starts the search for
// food.
void PeepGroup::set_needs_hunger(double value) {
    needs_hunger_ = std::clamp(value, 0.0, kNeedsMax);
    if (value <= kHungryUpTo) searching_food_spot = true;
    if (value < kUnmetNeedBelow) review_.add_review_element(REVIEW_ELEMENT_IDS::COULD_NOT_FIND_FOOD);
}

void PeepGroup::set_needs_toilet(double value) {
    needs_toilet_ = std::clamp(value, 0.0, kNeedsMax);
    if (value < kToiletBelow) searching_toilet = true;
    if (value < kUnmetNeedBelow) review_.add_review_element(REVIEW_ELEMENT_IDS::COULD_NOT_FIND_TOILET);
}

// The more desirable souvenirs are, the lower the score they need. With resistance 2.0 and a
// utility tolerance of 1.0, a value of 0.9 leaves 1.1 and no wish; 1.1 leaves 0.9 and sets the
// wish. A later, lower value does not take the wish back.
void PeepGroup::set_souvenir_desireability(double value) {
    souvenir_desireability_ = value;
    min_souvenir_utility_score_tolerance =
        std::clamp(souvenir_resistance - value, kLeastSouvenirTolerance, kMostSouvenirTolerance);
    if (min_souvenir_utility_score_tolerance < min_utility_score_tolerance) wants_souvenir = true;
}

void PeepGroup::change_state(group_states state) {
    // Must run before group_state is overwritten, because end_state reads the old state from it.
    end_state(state);
    group_state = state;
    // Standing states drop the route and the direction, so no leftover heading is used when the
    // group walks again.
    if (!is_move_state(state)) {
        agent_->stop();
        direction = {};
    }
    switch (state) {
        case group_states::STOPPED:
            state_timer_.start(kStoppedSeconds);
            set_members_state(PEEP_STATES::IDLE);
            break;
        case group_states::WALKING:
        case group_states::GOING_TO_ENCLOSURE: {
            // The enclosure may have been removed since it was chosen. The group then drops it and
            // stops, and the timeout of that stop picks the next destination.
            const bool goes =
                !group_desired_destinations.empty() &&
                zoo_manager().zoo_enclosures().contains(group_desired_destinations.front().enclosure_id);
            if (!goes) {
                drop_front_destination();
                change_state(group_states::STOPPED);
                return;
            }
            head_for(group_desired_destinations.front().view_position);
            set_members_state(PEEP_STATES::MOVING);
            break;
        }
        case group_states::OBSERVING:
            set_sight_radius(kObservingSightRadius);
            state_timer_.start(kObservingSeconds);
            set_members_state(PEEP_STATES::OBSERVING);
            break;
        // The wider sight gives an animal more chance to be noticed during the wait;
        // on_animal_wait_ended sets the walking radius again.
        case group_states::WAITING_ANIMAL:
            animal_wait_timer_.start();
            set_sight_radius(kWaitingSightRadius);
            set_members_state(PEEP_STATES::IDLE);
            break;
        case group_states::RESTING:
            sit_down();
            break;
        case group_states::GOING_TO_FOOD:
        case group_states::GOING_TO_SHOP:
        case group_states::GOING_TO_RESTAURANT:
            head_for_building(target_building,
                              target_building && target_building->building_res->is_building_entereable);
            break;
        case group_states::GOING_TO_TOILET:
            head_for_building(target_toilet, true);
            break;
        // No target is set here, so the agent keeps the destination it has when this state is
        // entered.
        case group_states::GOING_TO_BENCH:
            set_members_state(PEEP_STATES::MOVING);
            break;
        case group_states::GOING_TO_EXIT:
            head_for(kExitPoint);
            // From now on on_decay returns at once, so a leaving group's needs stay as they are.
            moving_towards_exit = true;
            set_members_state(PEEP_STATES::MOVING);
            break;
        case group_states::GOING_TO_ENTRANCE:
            set_members_state(PEEP_STATES::MOVING);
            // Without a gate spot there is nothing to arrive at, so the decision normally due at
            // the gate is made on the spot.
            if (const std::optional<engine::Vec2> spot = zoo_manager().get_entrance_point()) {
                head_for(*spot);
            } else {
                engine::log_line("peep group " + std::to_string(id) +
                                 ": no gate spot, deciding where it stands");
                gate_decision();
            }
            break;
        case group_states::INSIDE_RESTAURANT:
            restaurant_timer_.start();
            break;
        case group_states::USING_TOILET:
            break;
    }
}

// Both seats of a claimed bench; without one the group stops and keeps looking.
void PeepGroup::sit_down() {
    FixtureBench* seat = bench.get();
    if (!seat) {
        change_state(group_states::STOPPED);
        searching_rest_spot = true;
        return;
    }
    // Filling the need does not clear the search flag, so it is cleared separately on the next
    // line.
    set_needs_rest(kNeedsMax);
    searching_rest_spot = false;
    state_timer_.start(kRestingSeconds);
    const auto& seats = seat->sitting_posisitions();
    for (const auto& member : peeps_) {
        const auto index = static_cast<std::size_t>(member->index);
        // In a group of four, members 0 and 1 sit and 2 and 3 stand idle. The group's own position
        // does not change, so place_members brings the sitters back to their offsets on the next
        // walking step.
        if (index < seats.size() && index < 2) {
            member->position = seats[index];
            member->change_state(PEEP_STATES::RESTING);
            member->set_look_direction(static_cast<int>(seat->direction()));
        } else {
            member->change_state(PEEP_STATES::IDLE);
        }
    }
}

// What leaving the current state for `next` undoes: the wait for an animal (its end would stop the group
// wherever it went since), a bench claim given up before the rest is over, and the stay inside a
// restaurant or toilet.
void PeepGroup::end_state(group_states next) {
    if (group_state == group_states::WAITING_ANIMAL) animal_wait_timer_.stop();
    // The claim has to survive the step from walking to the bench to resting on it; any other next
    // state gives it up.
    const bool keeps_bench = next == group_states::GOING_TO_BENCH || next == group_states::RESTING;
    if (!keeps_bench && (group_state == group_states::GOING_TO_BENCH || group_state == group_states::RESTING))
        free_bench();
    if (group_state == group_states::INSIDE_RESTAURANT) {
        restaurant_timer_.stop();
        come_out_of(target_building);
    }
    if (group_state == group_states::USING_TOILET) {
        toilet_timer_.stop();
        come_out_of(target_toilet);
    }
}

// One of its doors when the group goes inside, else one of the spots where guests stand to buy.
void PeepGroup::head_for_building(const engine::Handle<Building>& building, bool goes_inside) {
    if (!building) {
        change_state(group_states::STOPPED);
        return;
    }
    // The pick is null when the building has no such spots, and the group then heads for the
    // building's own position.
    const engine::Vec2* spot =
        rng().pick(goes_inside ? building->enter_positions() : building->sell_positions());
    head_for(spot ? *spot : building->position);
    set_members_state(PEEP_STATES::MOVING);
}

// A shared target: the way comes from the grid's cached distance field towards its cell.
void PeepGroup::head_for(engine::Vec2 target) {
    agent_->set_destination({TileMapRef::position_to_cell(target)});
    const std::vector<engine::Cell> ahead = agent_->path_ahead();
    direction = ahead.empty() ? engine::Vec2{} : unit_towards(position, cell_centre(ahead.front()));
}

// end_state does not stop state_timer_, so the timer can run out after the group has left the
// state that started it. The default case ignores that.
void PeepGroup::on_state_timeout() {
    switch (group_state) {
        case group_states::RESTING:
            free_bench();
            get_new_destination();
            break;
        case group_states::OBSERVING:
        case group_states::STOPPED:
            get_new_destination();
            break;
        default:
            break;
    }
}

// Clearing the handle makes a second call harmless: after a rest the timeout frees the bench, and
// end_state comes here again when the next state is chosen.
void PeepGroup::free_bench() {
    if (FixtureBench* seat = bench.get()) seat->make_available();
    bench = nullptr;
}

// Runs every 5 seconds and goes through the setters, which is how a falling need starts a search
// or reaches the review.
void PeepGroup::on_decay() {
    if (moving_towards_exit) return;
    set_needs_rest(needs_rest_ - rest_drain_rate);
    set_needs_hunger(needs_hunger_ - hunger_drain_rate);
    set_needs_toilet(needs_toilet_ - toilet_drain_rate);
}

// No animal ended the wait in time, so this enclosure is given up and the following stop leads to
// another destination.
void PeepGroup::on_animal_wait_ended() {
    set_sight_radius(kWalkingSightRadius);
    drop_front_destination();
    change_state(group_states::STOPPED);
}

// The radius is stored even without a probe, because set_up builds the probe from it.
void PeepGroup::set_sight_radius(double radius) {
    sight_radius_ = radius;
    if (!world_.overlaps || sight_probe_ == engine::ShapeId::NONE) return;
    world_.overlaps->change(sight_probe_, {position, engine::CircleShape{radius}, 0, kSightLayers});
}

void PeepGroup::set_members_state(PEEP_STATES state) {
    for (const auto& member : peeps_) member->change_state(state);
}

// Members find no way of their own; they keep a fixed formation around the group's position.
void PeepGroup::place_members() {
    for (const auto& member : peeps_) {
        member->position = position + member->position_offset;
        member->move_direction = direction;
    }
}

// Depth and members are updated for standing groups too. A walking group moves first by the
// direction of the last step, then tells the agent where it is, so that arrival is judged on the
// new position. At speed 24 a step of 1/60 second covers 0.4 pixels.
void PeepGroup::physics_process(double delta) {
    z_index_ = Helpers::get_current_tile_z_index(position);
    for (const auto& member : peeps_) member->physics_process();
    if (!initialized_ || !is_move_state(group_state)) return;
    move_toward_direction(direction, delta);
    place_members();
    agent_->set_position(position);
    follow_position(false);
    agent_->update(delta);  // may arrive, and choose a new state
    // The state is checked again because arriving may have stopped the group, and its cleared
    // direction must not be overwritten. A zero direction from the agent keeps the old heading.
    if (is_move_state(group_state) && agent_->direction() != engine::Vec2{}) direction = agent_->direction();
}

// The sight and tap areas follow in steps of kAreaStepPixels, so that a walking crowd asks the overlap
// world again only now and then.
void PeepGroup::follow_position(bool at_once) {
    // The click detector's position doubles as the last place reported to both areas. At speed 24
    // they move about three times a second.
    if (!at_once && position.distance_to(click_detector_.position) < kAreaStepPixels) return;
    click_detector_.position = position;
    if (world_.overlaps && sight_probe_ != engine::ShapeId::NONE)
        world_.overlaps->move(sight_probe_, position);
    if (world_.click_areas && tap_area_ != engine::ShapeId::NONE)
        world_.click_areas->move(tap_area_, position);
}

// For jumps rather than steps: the agent is put on the new cell and then on the exact point, and
// the areas follow regardless of distance.
void PeepGroup::place_at(engine::Vec2 point) {
    position = point;
    agent_->place_at(TileMapRef::position_to_cell(point));
    agent_->set_position(point);
    place_members();
    follow_position(true);
}

void PeepGroup::reset_state() {
    // Stopping comes before the jump, so a bench or building is released and the old route is
    // dropped.
    change_state(group_states::STOPPED);
    engine::Vec2 point = kResetPoint;
    const engine::Cell cell = TileMapRef::position_to_cell(point);
    if (!agent_->grid().is_walkable(cell)) {
        // With no walkable cell within the search steps the group lands on kResetPoint itself.
        if (const std::optional<engine::Cell> near = agent_->grid().closest_walkable(cell, kResetSearchSteps))
            point = cell_centre(*near);
    }
    place_at(point);
}

// Only a group off the walkable area counts as stuck.
void PeepGroup::check_if_group_stuck() {
    const engine::NavGrid* navigation = tile_map_ref().get_navigation_rid();
    if (!navigation || navigation->is_walkable(TileMapRef::position_to_cell(position))) return;
    reset_state();
}

// Reacts only when the erased cell is the one under the group; a cell further along its route
// causes no reset.
void PeepGroup::on_path_erased(engine::Cell cell) {
    if (TileMapRef::position_to_cell(position) == cell) reset_state();
}

void PeepGroup::on_clicked() { info_bubble_.open(); }

void PeepGroup::on_screen_entered() {
    // Repeated calls must not count the group twice, since leave_screen takes back just one.
    if (on_screen_) return;
    on_screen_ = true;
    soundscape_manager().peeps_in_screen.add(1);
    for (const auto& member : peeps_) member->on_screen_entered();
}

void PeepGroup::on_screen_exited() {
    leave_screen();
    for (const auto& member : peeps_) member->on_screen_exited();
}

// Takes back the one it added, once.
void PeepGroup::leave_screen() {
    if (!on_screen_) return;
    on_screen_ = false;
    soundscape_manager().peeps_in_screen.add(-1);
}

void PeepGroup::money_bubble(double amount) {
    for (const auto& member : peeps_) member->add_money_bubble(amount);
}

void PeepGroup::add_thought(PEEP_THOUGHTS thought, ThoughtManager::StringData string_data) {
    std::optional<Thought> formed = thought_manager().create_peep_thought(thought, std::move(string_data));
    if (!formed) return;
    // The bubble must be shown before the thought is moved into the list.
    if (formed->bubble_frame != ThoughtManager::kNoBubble) tought_bubble(formed->bubble_frame);
    thoughts.push_back(std::move(*formed));
}

// The first member speaks for the group; before the members exist nothing is shown.
void PeepGroup::tought_bubble(int frame) {
    if (!peeps_.empty()) peeps_.front()->add_thought_bubble(frame);
}

void PeepGroup::show_peeps() {
    for (const auto& member : peeps_) member->show_peep();
}

// The place saved is cached_position, so update_cached_position has to run beforehand for the
// record to match where the group stands. State, thoughts and search flags are not kept: a loaded
// group starts out stopped. The designated initializers must stay in the order of the struct's
// fields.
PeepGroupRecord PeepGroup::saved_record() const {
    PeepGroupRecord record{.id = id,
                           .spawn_location = cached_position,
                           .peep_count = peep_count.value_or(0),
                           .needs_rest = needs_rest_,
                           .needs_hunger = needs_hunger_,
                           .needs_toilet = needs_toilet_,
                           .observed_animals = observed_animals,
                           .desired_enclosure_ids = desired_enclosure_ids,
                           .favorite_animal = favorite_animal,
                           .min_product_level = min_product_level,
                           .souvenir_desireability = souvenir_desireability_,
                           .min_utility_score_tolerance = min_utility_score_tolerance,
                           .spent_money = spent_money,
                           .observed_species_rating_sum = observed_species_rating_sum,
                           .observed_animals_happiness_sum = observed_animals_happiness_sum,
                           .has_entered_zoo = has_entered_zoo,
                           .bought_items = peep_group_inventory,
                           .prefers_restaurants = prefers_restaurants,
                           .visited_buildings = visited_buildings};
    // Before set-up the review holds nothing of the saved group, whose data is still in
    // pending_record().
    if (initialized_) record.review_data = review_.to_dict();
    return record;
}

}  // namespace zoo

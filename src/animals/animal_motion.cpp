/*
 * Moves an animal through its enclosure: walking, swimming, leaping in and out of shelters, and
 * being put back on a random cell. Each step, physics_process passes control to move, which lets
 * the navigation agent choose a direction and then advances position_; on_arrived decides by state
 * what follows. The position is held in several places, so whatever changes position_ must also
 * pass it to the agent and the tap area. A leap is driven by a tween instead of the agent, and
 * finish_leap brings the two back together.
 */
#include <cmath>

#include "animals/animal.h"
#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "engine/random.h"
#include "services/helpers.h"
#include "world/enclosures/enclosure.h"
#include "world/shelters/shelter.h"
#include "world/tile_map_ref.h"

namespace zoo {

using enum ANIMAL_STATES;

// The state is tested twice on purpose: fill_needs may change it, and the second test then sees
// the new one.
void Animal::physics_process(double delta) {
    if (is_dead || is_egg || removed_ || !agent_) return;
    if (is_filling_state(current_state_)) fill_needs(delta);
    if (is_moving_state(current_state_)) move(delta);
}

void Animal::move(double delta) {
    set_draw_order_from_cell();
    if (animal_res_->can_swim) follow_water();
    // Leaving the water may have resumed a state that does not move.
    if (!is_moving_state(current_state_)) return;
    speed_ = current_state_ == RUNNING ? run_speed : base_speed;
    agent_->update(delta);
    // The agent's update can end the walk, change the state or remove the animal, so both are
    // tested again before the position is touched.
    if (removed_ || !is_moving_state(current_state_)) return;
    direction_ = agent_->direction();
    // With direction (1, 0), speed 30 and a delta of 0.5 the animal moves 15 to the right.
    position_ += direction_ * (speed_ * delta);
    agent_->set_position(position_);
    move_tap_area();
    update_facing();
}

void Animal::follow_water() {
    const bool in_water = tile_map_ref().is_water_tile(TileMapRef::position_to_cell(position_));
    // The timer started by stop_swim keeps an animal that has just come out from going straight
    // back in.
    if (in_water && !is_swimming_ && no_swim_timer_.is_stopped())
        start_swim();
    else if (!in_water && is_swimming_)
        stop_swim();
}

// A zero component leaves that axis as it was, so an animal walking straight up or down keeps its
// last left or right facing.
void Animal::update_facing() {
    if (direction_.x > 0.0)
        flip_h_ = true;
    else if (direction_.x < 0.0)
        flip_h_ = false;
    if (direction_.y > 0.0)
        sprite_y_ = base_sprite_y_ + 1;
    else if (direction_.y < 0.0)
        sprite_y_ = base_sprite_y_;
}

void Animal::set_draw_order_from_cell() { z_index_ = Helpers::get_current_tile_z_index(position_); }

void Animal::on_visibility_entered() {
    on_screen_ = true;
    // Inside a shelter the animal keeps the interior draw order that leap gave it.
    if (!is_inside_shelter_) set_draw_order_from_cell();
}

void Animal::on_arrived() {
    switch (current_state_) {
        case RUNNING:
        case WANDER:
        case SWIMMING:
            head_for(get_new_destination());
            return;
        case MOVING_TOWARDS_FOOD:
            change_state(EATING);
            return;
        case MOVING_TOWARDS_REST:
            arrive_at_rest();
            return;
        case MOVING_TOWARDS_MATE:
            meet_mate();
            return;
        // Arrival means nothing in the other states, for example after a leap has set IDLE.
        default:
            return;
    }
}

// Rests on the spot unless the shelter still exists, can be entered and was really reached. The
// distance is measured to the position first asked for, not to the cell head_for may have put in
// its place.
void Animal::arrive_at_rest() {
    Shelter* shelter = target_shelter_.get();
    if (!shelter || !shelter->is_entereable() || agent_->stopped_short() ||
        position_.distance_to(agent_target_) > kShelterReach) {
        change_state(RESTING);
        return;
    }
    // Null when the shelter has no rest spots.
    const engine::Vec2* spot = rng().pick(shelter->rest_spots());
    if (!spot) {
        change_state(RESTING);
        return;
    }
    leap(*spot, true);
}

// Targets outside the area it may walk on are traded for the nearest cell it may.
void Animal::head_for(std::optional<engine::Vec2> position) {
    // No destination leaves the current target as it is.
    if (!position || !agent_) return;
    agent_target_ = *position;
    engine::Cell cell = TileMapRef::position_to_cell(*position);
    const engine::NavGrid& grid = agent_->grid();
    if (!grid.is_walkable(cell)) {
        // If no walkable cell lies within the search limit, the original cell is passed on
        // unchanged.
        if (const std::optional<engine::Cell> near = grid.closest_walkable(cell, kNearestCellSteps))
            cell = *near;
    }
    agent_->set_target(cell);
}

void Animal::start_swim() {
    // Must be kept before change_state overwrites it: an animal that was MOVING_TOWARDS_FOOD takes
    // that state up again on land.
    state_before_swim_ = current_state_;
    change_state(SWIMMING);
    is_swimming_ = true;
}

// The land grid and the timer are set before the old state resumes, so a destination chosen on
// entering that state is already matched against land.
void Animal::stop_swim() {
    const ANIMAL_STATES resumed = state_before_swim_;
    state_before_swim_ = IDLE;
    is_swimming_ = false;
    agent_->set_grid(enclosure_->land_region(), TileMapRef::position_to_cell(position_));
    agent_->set_position(position_);
    no_swim_timer_.start();
    change_state(resumed);
}

void Animal::on_no_swim_ended() {
    // The timer may end after the animal has lost its agent or enclosure.
    if (!agent_ || !enclosure_) return;
    agent_->set_grid(enclosure_->water_region(), TileMapRef::position_to_cell(position_));
    agent_->set_position(position_);
}

void Animal::leap(engine::Vec2 to, bool into_shelter) {
    // Set directly, without change_state, and with timers and agent stopped, so that nothing else
    // steers the animal while the tween moves it.
    current_state_ = IDLE;
    state_timer_.stop();
    state_limit_timer_.stop();
    agent_->stop();
    sprite_x_ = animation_column(WANDER);
    const engine::Vec2 way = to - position_;
    // The test avoids dividing by zero when the leap ends where it starts; the zero direction then
    // keeps the facing.
    direction_ = way.length() > 0.0 ? way / way.length() : engine::Vec2{};
    update_facing();
    if (into_shelter) {
        if (Shelter* shelter = target_shelter_.get()) z_index_ = shelter->shelter_interior_z_index();
    }
    // Time is distance over walking speed: 60 units at speed 30 take 2 seconds.
    const double seconds = position_.distance_to(to) / base_speed;
    leap_tween_ = std::make_unique<engine::Tween>(game_clock());
    leap_tween_
        ->animate([this](engine::Vec2 at) { position_ = at; }, position_, to, seconds, engine::Ease::LINEAR,
                  engine::EaseMode::IN)
        .call([this, into_shelter] { finish_leap(into_shelter); });
    leap_tween_->play();
}

void Animal::finish_leap(bool into_shelter) {
    // The tween moved position_ alone, so the agent and tap area catch up here, before a state
    // change can start a new walk.
    agent_->place_at(TileMapRef::position_to_cell(position_));
    agent_->set_position(position_);
    move_tap_area();
    if (into_shelter) {
        is_inside_shelter_ = true;
        change_state(RESTING);
        return;
    }
    sprite_x_ = animation_column(IDLE);
    is_inside_shelter_ = false;
    set_draw_order_from_cell();
    change_state(IDLE);
}

// Draws random cells up to a fixed number of times, and the same cell may come up twice. If none
// is usable, the animal stays where it is.
void Animal::reset_position() {
    Enclosure* enclosure = enclosure_.get();
    if (!enclosure) return;
    for (int draw = 0; draw < kResetPositionDraws; ++draw) {
        const engine::Cell* cell = rng().pick(enclosure->cells().ordered());
        if (!cell) return;
        if (tile_map_ref().is_invalid_enclosure_tile(*cell)) continue;
        position_ = TileMapRef::cell_to_position(*cell);
        if (agent_) {
            agent_->place_at(*cell);
            agent_->set_position(position_);
        }
        move_tap_area();
        // Saves write the cached position, so it has to follow the jump.
        update_cached_position();
        change_state(IDLE);
        return;
    }
}

// Without click areas or a registered tap area, just the detector's own position changes.
void Animal::move_tap_area() {
    click_detector_.position = position_;
    if (click_areas_ && tap_area_) click_areas_->move(*tap_area_, position_);
}

}  // namespace zoo

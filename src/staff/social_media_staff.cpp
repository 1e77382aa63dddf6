/*
 * Runs a social-media member as a state machine: idle, walk to an enclosure, take a picture, then
 * either walk to another or go back to the office for a while. The class moves nothing itself; it
 * emits destinations, directions and animations, and has to be told when the destination is
 * reached. Timers end the waiting states, while a separate repeating timer produces reviews
 * whatever the state. A flag pairs each entry into the office with one exit.
 */
#include "staff/social_media_staff.h"

#include <algorithm>
#include <iterator>

#include "buildings/staff_station.h"
#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "peeps/score_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_data.h"
#include "staff/staff_manager.h"
#include "world/enclosures/enclosure.h"

namespace zoo {

namespace {

using IdRefs::STAFF_ANIMATIONS;
using enum IdRefs::SocialMediaStates;

constexpr int kLowestDraw = 0;
constexpr int kHighestDraw = 100;

}  // namespace

SocialMediaStaff::SocialMediaStaff()
    : state_timer_(game_clock(), kIdleSeconds, [this] { on_state_timer_timeout(); }),
      review_timer_(
          game_clock(), kReviewSeconds, [this] { on_review_timer_timeout(); }, engine::TimerMode::REPEATING),
      photo_wait_(game_clock(), kPhotoSeconds, [this] { roll_after_photo(); }),
      office_wait_(game_clock(), kOfficeSeconds, [this] { finish_office_work(); }) {}

// Fired or quitting inside, it leaves the office it entered.
SocialMediaStaff::~SocialMediaStaff() {
    // Without this the building would go on counting a member that no longer exists. The handle is
    // tested too, as the building may have gone first.
    if (in_office_ && office_) office_->peep_exited();
}

void SocialMediaStaff::start() {
    change_state(IDLE);
    const double speed = staff_data ? staff_data->skill_task_speed : 1.0;
    // A speed of 2 halves the interval, and the floor limits how long a very low skill can stretch
    // it. The skill is read only here, so a later change has no effect until the next start.
    review_timer_.start(kReviewSeconds / std::max(speed, kLowestReviewSkill));
}

StaffStation* SocialMediaStaff::destination_building() const { return destination_building_.get(); }

void SocialMediaStaff::change_state(SocialMediaStates state) {
    // Stored before the state's action runs, because an action may itself fall back to IDLE.
    // Stored afterwards, it would overwrite that newer state.
    current_state_ = state;
    switch (state) {
        case IDLE:
            apply_animation.emit(STAFF_ANIMATIONS::STOPPED);
            destination_building_ = nullptr;
            state_timer_.start();
            apply_animation.emit(STAFF_ANIMATIONS::STOPPED);
            stopped.emit();
            return;
        case ROAMING:
        case GOING_BACK_TO_STATION:
            apply_animation.emit(STAFF_ANIMATIONS::WALKING);
            return;
        case WORKING_AT_OFFICE:
            work_at_office();
            return;
        case GOING_TO_TAKE_PICTURES:
            // Emitted before the choice: if no destination is found, the nested change to IDLE
            // then has the last word with its stopped animation.
            apply_animation.emit(STAFF_ANIMATIONS::WALKING);
            choose_photo_destination();
            return;
        case TAKING_PICTURES:
            take_picture();
            return;
    }
}

// An arrival in any other state is ignored, for instance one reported after a reset to idle.
void SocialMediaStaff::destination_reached() {
    if (current_state_ == GOING_TO_TAKE_PICTURES) {
        change_state(TAKING_PICTURES);
    } else if (current_state_ == GOING_BACK_TO_STATION) {
        change_state(WORKING_AT_OFFICE);
    }
}

void SocialMediaStaff::reset_state() {
    // Comes first so that the member is visible again and the building has counted its exit before
    // the idle state begins.
    leave_office();
    change_state(IDLE);
}

// Moved to another building, it leaves the old office, or its way there, for a fresh start.
void SocialMediaStaff::station_changed() {
    // The other states can go on, since the way back looks up the station id only when it starts.
    if (!in_office_ && current_state_ != GOING_BACK_TO_STATION) return;
    leave_office();
    change_state(IDLE);
}

void SocialMediaStaff::on_state_timer_timeout() {
    if (current_state_ == TAKING_PICTURES) {
        roll_after_photo();
    } else if (current_state_ == IDLE) {
        change_state(GOING_TO_TAKE_PICTURES);
    }
}

void SocialMediaStaff::on_review_timer_timeout() {
    engine::log_line("generate review!");
    score_manager().generate_social_media_review();
}

// A view point of a random enclosure, facing the enclosure's centre.
void SocialMediaStaff::choose_photo_destination() {
    const auto& enclosures = zoo_manager().zoo_enclosures();
    // The draw below needs at least one enclosure. Going idle restarts the state timer, so the
    // member tries again later.
    if (enclosures.empty()) {
        change_state(IDLE);
        return;
    }
    const auto chosen =
        std::next(enclosures.begin(), static_cast<std::ptrdiff_t>(rng().below(enclosures.size())));
    const Enclosure* enclosure = chosen->second.node.get();
    // Null either because the enclosure's node is gone or because it offers no view point; both
    // lead to idle.
    const engine::Vec2* view = enclosure ? rng().pick(enclosure->enclosure_view_positions()) : nullptr;
    if (!view) {
        change_state(IDLE);
        return;
    }
    const engine::Vec2 towards = enclosure->enclosure_central_point() - *view;
    const double length = towards.length();
    // Scaled to length 1: (3, 4) has length 5 and becomes (0.6, 0.8). A view point exactly on the
    // centre would divide by zero, so it gives no direction. The result is kept until the picture
    // is taken on arrival.
    pictures_direction_ = length > 0.0 ? towards / length : engine::Vec2{};
    destination_updated.emit(*view);
}

void SocialMediaStaff::take_picture() {
    set_direction.emit(pictures_direction_);
    apply_animation.emit(STAFF_ANIMATIONS::TAKING_PICTURES);
    photo_wait_.start();
}

void SocialMediaStaff::roll_after_photo() {
    // Only a draw strictly above the limit sends the member back; one equal to it leads to another
    // picture.
    if (rng().randi_range(kLowestDraw, kHighestDraw) > kBackToOfficeAbove) {
        go_back_to_station();
    } else {
        change_state(GOING_TO_TAKE_PICTURES);
    }
}

void SocialMediaStaff::go_back_to_station() {
    const auto& stations = staff_manager().station_list().at(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING);
    // A member without staff data is treated like one whose station is not listed.
    const auto own = staff_data ? stations.find(staff_data->station_id) : stations.end();
    StaffStation* station = own != stations.end() ? own->second.get() : nullptr;
    if (!station) {
        change_state(IDLE);
        return;
    }
    // Remembered for the arrival, when the office work reads it to know which building to enter.
    destination_building_ = station;
    const engine::Vec2* entrance = rng().pick(station->enter_positions());
    destination_updated.emit(entrance ? *entrance : station->position);
    change_state(GOING_BACK_TO_STATION);
}

void SocialMediaStaff::work_at_office() {
    StaffStation* station = destination_building_.get();
    // The building can disappear during the walk, which leaves the handle empty.
    if (!station) {
        change_state(IDLE);
        return;
    }
    set_visible.emit(false);
    station->peep_entered();
    // Kept apart from the destination, which going idle clears, so that the exit is counted at the
    // building that was entered.
    office_ = station;
    in_office_ = true;
    office_wait_.start();
}

// The minute's end runs also after the member left early; it then leaves nothing more.
void SocialMediaStaff::finish_office_work() {
    leave_office();
    change_state(IDLE);
}

void SocialMediaStaff::leave_office() {
    if (!in_office_) return;
    // Cleared before the signal goes out, so a listener that calls back in cannot cause a second
    // exit.
    in_office_ = false;
    set_visible.emit(true);
    if (StaffStation* station = office_.get()) station->peep_exited();
    office_ = nullptr;
}

}  // namespace zoo

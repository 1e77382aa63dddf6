/*
 * Takes an animal through its life month by month, from egg to death, with mating, pregnancy and
 * birth on the way. on_pass_month counts the month and goes on to finish_monthly_step, unless an
 * old-age draw leaves that to the end of a timer. Mating ties two animals through found_mate:
 * look_for_mate sets it on both sides, and meet_mate or free_partner lets go of it. Birth waits on
 * a timer of its own.
 */
#include "animals/animal.h"
#include "core/engine_services.h"
#include "engine/random.h"
#include "services/game_manager.h"
#include "world/enclosures/enclosure.h"

namespace zoo {

using enum ANIMAL_STATES;

// Steps 1 to 5; an old animal may wait for its death before the rest.
void Animal::on_pass_month() {
    if (removed_) return;
    if (is_egg) {
        // An egg's month counts toward hatching alone; even in the month it hatches, neither
        // months_in_zoo nor months_of_life moves.
        if (++months_as_egg >= kMonthsAsEgg) spawn_from_egg();
        return;
    }
    ++months_in_zoo;
    if (is_dead) {
        ++months_dead;
        return;
    }
    ++months_of_life;
    // The draw is made only past the expected lifetime: with 240 months expected, month 241 is the
    // first that can bring it.
    if (months_of_life > animal_res_->months_of_expected_lifetime &&
        rng().randi_range(0, 100) > kOldAgeDrawAbove) {
        old_age_timer_.start(rng().randi_range(kShortestWaitSeconds, kLongestWaitSeconds));
        return;
    }
    finish_monthly_step();
}

void Animal::on_old_age_wait_ended() {
    if (removed_ || is_dead) return;
    die(IdRefs::CAUSE_OF_DEATH::OLD_AGE);
    // die may leave the animal alive, so the flag is read again; a survivor gets the rest of the
    // month that on_pass_month put off.
    if (!is_dead) finish_monthly_step();
}

// Steps 6 to 9.
void Animal::finish_monthly_step() {
    const animal_resource& species = *animal_res_;
    if (months_of_life > kElderlyShare * species.months_of_expected_lifetime) is_elderly = true;
    // Growing up comes before the mating check, so an animal that matures this month can already
    // want a mate in it.
    if (is_infant && months_of_life >= species.months_to_adulthood) grow_up();
    if (is_animal_pregnant)
        ++months_pregnant;
    else
        check_if_wants_to_mate();
    // months_pregnant stays at or above the term until give_birth resets it, so without the timer
    // check a new month would restart a wait already running.
    if (is_animal_pregnant && months_pregnant >= species.months_of_pregnancy && birth_timer_.is_stopped())
        birth_timer_.start(rng().randi_range(kShortestWaitSeconds, kLongestWaitSeconds));
}

void Animal::on_birth_wait_ended() {
    // The animal's state can change during the wait, so the conditions for a birth are tested
    // again at its end.
    if (removed_ || is_dead || !is_animal_pregnant || !enclosure_) return;
    give_birth();
}

void Animal::check_if_wants_to_mate() {
    if (is_infant) return;
    if (is_elderly || habitat_->habitat_happiness() < kFitToMate || health_->total_health() < kFitToMate) {
        is_looking_for_mate = false;
        return;
    }
    // One is added to the percentage: 24 gives a chance of 0.25, and 0 still gives 0.01.
    is_looking_for_mate = rng().randf() < (animal_res_->percentage_of_will_to_mate + 1) / 100.0;
}

void Animal::look_for_mate() {
    Enclosure* enclosure = enclosure_.get();
    if (!enclosure || enclosure->is_removed()) {
        send_to_storage();
        return;
    }
    Animal* partner = enclosure->find_mate_for_animal(*this);
    if (!partner) return;
    head_for(partner->position());
    partner->wait_for_mate(*this);
    // Both links are needed: meet_mate finds the partner through this one, and stop_waiting_for
    // compares the partner's with the seeker.
    found_mate = partner;
    change_state(MOVING_TOWARDS_MATE);
}

void Animal::wait_for_mate(Animal& seeker) {
    found_mate = &seeker;
    change_state(WAITING);
}

// The seeker's arrival: both mate, or the seeker gives up on a partner that is gone.
void Animal::meet_mate() {
    Animal* partner = found_mate.get();
    found_mate = nullptr;
    if (!partner || partner->is_dead || agent_->stopped_short()) {
        if (partner) partner->stop_waiting_for(*this);
        change_state(IDLE);
        return;
    }
    partner->found_mate = nullptr;
    partner->change_state(MATING);
    change_state(MATING);
    is_looking_for_mate = false;
}

// A partner left waiting for this seeker goes back to its day.
void Animal::free_partner() {
    Animal* partner = found_mate.get();
    found_mate = nullptr;
    if (partner) partner->stop_waiting_for(*this);
}

void Animal::stop_waiting_for(const Animal& seeker) {
    // A partner that has left WAITING or is tied to another seeker keeps its state and link.
    if (current_state_ != WAITING || found_mate.get() != &seeker) return;
    found_mate = nullptr;
    change_state(IDLE);
}

void Animal::mate() {
    spawn_smile(ANIMAL_ICONS::HEART);
    is_looking_for_mate = false;
}

void Animal::give_birth() {
    spawn_smile(ANIMAL_ICONS::HEART);
    spawn_cub.emit(*this);
    months_pregnant = 0;
    is_animal_pregnant = false;
}

void Animal::grow_up() { is_infant = false; }

void Animal::spawn_from_egg() { is_egg = false; }

}  // namespace zoo

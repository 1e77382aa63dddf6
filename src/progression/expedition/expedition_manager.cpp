/*
 * Keeps the stock of tickets and passes and turns progress points into free tickets. A repeating
 * timer and the ratings of leaving groups both feed update_ticket_progress, which pays out through
 * earn_expedition_tickets and then signals the change. The timer runs only between start and
 * reset, so start is needed again after a reset.
 */
#include "progression/expedition/expedition_manager.h"

#include <algorithm>
#include <cmath>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"

namespace zoo {

ExpeditionManager::ExpeditionManager()
    : free_ticket_timer_(
          game_clock(), kFreeTicketTickSeconds,
          [this] { update_ticket_progress(free_ticket_timer_progress_amount); },
          engine::TimerMode::REPEATING) {}

void ExpeditionManager::set_expedition_tickets(int tickets) {
    expedition_tickets_ = std::clamp(tickets, 0, maximum_tickets);
}

void ExpeditionManager::earn_expedition_tickets(int amount) {
    if (expedition_tickets_ >= maximum_tickets) return;
    set_expedition_tickets(expedition_tickets_ + amount);
    ticket_earned.emit();
}

void ExpeditionManager::earn_expedition_passes(int amount) { expedition_passes += amount; }

void ExpeditionManager::update_ticket_progress(int value) {
    free_ticket_progress_ += value;
    if (free_ticket_progress_ >= kProgressPerTicket) {
        // The surplus carries over: 98 points plus 8 make one ticket and leave 6. At the ticket
        // cap the points are spent all the same.
        free_ticket_progress_ = std::clamp(free_ticket_progress_ - kProgressPerTicket, 0, kProgressPerTicket);
        earn_expedition_tickets(1);
    }
    ticket_progress_updated.emit();
}

void ExpeditionManager::new_peep_group_rating(double rating) {
    constexpr int kPointsPerStar = 2;
    constexpr int kMostCountedStars = 5;
    // A rating of 3.5 gives round(2.5) = 3 stars and 6 points; a rating of 1 or less gives none.
    const int counted_stars = std::clamp(static_cast<int>(std::round(rating - 1.0)), 0, kMostCountedStars);
    const int gain = kPointsPerStar * counted_stars;
    if (gain <= 0) return;
    ticket_progress_earned.emit();
    update_ticket_progress(gain);
}

void ExpeditionManager::start() {
    free_ticket_timer_.start();
    // try_emplace keeps the progress of a region that already has an entry.
    for (const expedition_resource& region : content_manager().expeditions)
        expedition_data.try_emplace(region.id);
}

void ExpeditionManager::reset() {
    free_ticket_timer_.stop();
    expedition_tickets_ = kInitialTickets;
    expedition_passes = 0;
    free_ticket_progress_ = 0;
    pass_buying_allowed = false;
    expedition_data.clear();
}

}  // namespace zoo

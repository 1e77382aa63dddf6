#pragma once

#include <map>

#include "core/id_refs.h"
#include "engine/signal.h"
#include "engine/timer.h"

namespace zoo {

// Expedition tickets and passes, and the free tickets that play time earns.
class ExpeditionManager {
  public:
    struct ExpeditionProgress {
        double free_unlock_progress = 0.0;
        bool operator==(const ExpeditionProgress&) const = default;
    };

    static constexpr int maximum_tickets = 10;
    static constexpr int free_ticket_timer_progress_amount = 1;
    static constexpr int kProgressPerTicket = 100;
    // 100 ticks make a free ticket: one an hour of play.
    static constexpr double kFreeTicketTickSeconds = 36.0;

    ExpeditionManager();

    int expedition_tickets() const { return expedition_tickets_; }
    // Clamped to 0..maximum_tickets.
    void set_expedition_tickets(int tickets);
    // Adds tickets up to the cap and raises `ticket_earned`; at the cap nothing happens.
    void earn_expedition_tickets(int amount);
    int expedition_passes = 0;
    void earn_expedition_passes(int amount);

    // Adds progress toward a free ticket; every 100 points make one.
    void update_ticket_progress(int value);
    int free_ticket_progress() const { return free_ticket_progress_; }
    // A leaving group's star rating (0..5 in halves) as progress: two points per star above the first,
    // rounded half away from zero; a gain raises `ticket_progress_earned` before it is added.
    void new_peep_group_rating(double rating);

    // Starts the free-ticket timer and gives every region its progress entry.
    void start();

    // Back to the state of a fresh game.
    void reset();

    bool pass_buying_allowed = false;
    std::map<IdRefs::EXPEDITIONS, ExpeditionProgress> expedition_data;

    engine::Signal<> ticket_earned;
    engine::Signal<> ticket_progress_updated;
    engine::Signal<> ticket_progress_earned;

  private:
    static constexpr int kInitialTickets = 10;

    int expedition_tickets_ = kInitialTickets;
    int free_ticket_progress_ = 0;
    engine::Timer free_ticket_timer_;
};

// The program's one ExpeditionManager, owned by the services owner.
ExpeditionManager& expedition_manager();

}  // namespace zoo

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/content/records/quest_res.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "progression/quests/objective_validator.h"
#include "progression/quests/quest.h"
#include "progression/quests/quest_helpers.h"

namespace zoo {

class Staff;

// The tutorial chain: which quest is offered next through the chief zookeeper, the quest being
// played, and the quests completed.
class QuestManager {
  public:
    // How often a new quest is looked for while none is offered or played.
    static constexpr double kQuestTimerSeconds = 10.0;

    QuestManager();

    // Offers the first pending tutorial quest when its prerequisites hold.
    void find_new_quest();
    // Once per game, when it runs: follows the events that re-check the quest, starts the quest timer.
    void start();

    void add_waiting_quest(IdRefs::QUEST_IDS id);
    // The player tapped the quest giver: the opening speech of the waiting quest.
    void activate_quest();
    // The opening speech ended: the waiting quest becomes the active one.
    void start_quest();

    void check_for_objective_completion();
    void check_for_quest_completion();
    // The ledger's complete button, and quests that complete by themselves.
    void quest_completed_pressed();
    void finalize_quest();
    // Every pending tutorial quest counts as completed; the quest giver stops offering.
    void skip_tutorial();

    // Back to the state of a fresh game: the whole chain pending again.
    void reset();

    const Quest* active_quest() const { return active_quest_ ? &*active_quest_ : nullptr; }
    const quest_res* current_waiting_quest() const { return current_waiting_quest_; }
    const std::vector<IdRefs::QUEST_IDS>& pending_tutorial_quests() const { return pending_tutorial_quests_; }
    const std::vector<IdRefs::QUEST_IDS>& completed_quests() const { return completed_quests_; }
    bool is_quest_timer_running() const { return quest_timer_.is_running(); }

    // Set once a quest giver has stood waiting for the player's tap.
    bool quest_giver_exists = false;

    // Also checks the goals of the zoo's level.
    ObjectiveValidator objective_validator;
    QuestHelpers quest_helpers;

  private:
    void on_quest_timer_timeout();
    Staff* find_quest_giver(const quest_res& quest) const;
    bool prerequisites_met(const quest_res& quest) const;
    void start_closing_speech(const quest_res& quest);
    static void clear_guide_cells();

    std::map<IdRefs::QUEST_IDS, const quest_res*> quest_list_;
    std::vector<IdRefs::QUEST_IDS> tutorial_quest_list_;
    std::vector<IdRefs::QUEST_IDS> pending_tutorial_quests_;
    std::vector<IdRefs::QUEST_IDS> completed_quests_;
    const quest_res* current_waiting_quest_ = nullptr;
    std::optional<Quest> active_quest_;
    engine::Handle<Staff> current_quest_giver_;
    engine::Timer quest_timer_;
    std::vector<engine::Connection> recheck_events_;
    engine::Connection quest_activated_;
    engine::Connection quest_accepted_;
};

// The program's one QuestManager, owned by the services owner.
QuestManager& quest_manager();

}  // namespace zoo

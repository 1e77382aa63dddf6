/*
 * Drives one quest at a time from offer to completion. The timer looks for a pending tutorial
 * quest and puts it in the waiting slot; the quest_activated signal then takes the baselines and
 * opens the speech, and quest_accepted turns the waiting quest into the active one. Game events
 * re-check its objectives until all are met, after which finalize_quest offers the follow-up quest
 * or closes with a speech. The timer's search does nothing while a quest is waiting or active.
 */
#include "progression/quests/quest_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff.h"
#include "world/tile_map_ref.h"

namespace zoo {

QuestManager::QuestManager()
    : quest_timer_(
          game_clock(), kQuestTimerSeconds, [this] { on_quest_timer_timeout(); },
          engine::TimerMode::REPEATING) {
    for (const quest_res& quest : content_manager().quests) {
        // Stores a pointer into the content catalogue, so the quest records must stay in place for
        // as long as this manager uses them.
        quest_list_.emplace(quest.id, &quest);
        // The tutorial chain follows the order of the catalogue.
        if (quest.is_tutorial_quest) tutorial_quest_list_.push_back(quest.id);
    }
    pending_tutorial_quests_ = tutorial_quest_list_;
}

void QuestManager::find_new_quest() {
    if (pending_tutorial_quests_.empty()) return;
    // Only the first pending quest is considered; while its prerequisites fail, the later ones
    // wait behind it.
    const quest_res& quest = *quest_list_.at(pending_tutorial_quests_.front());
    if (!prerequisites_met(quest)) return;
    add_waiting_quest(quest.id);
    current_quest_giver_ = find_quest_giver(quest);
    // The giver may be absent. The quest is waiting all the same.
    if (Staff* giver = current_quest_giver_.get()) giver->start_giving_quest();
}

void QuestManager::start() {
    SignalBus& bus = signal_bus();
    quest_activated_ = bus.quest_activated.connect([this] { activate_quest(); });
    quest_accepted_ = bus.quest_accepted.connect([this] { start_quest(); });
    const auto recheck = [this] { check_for_objective_completion(); };
    recheck_events_.clear();
    // This signal carries an int, which recheck does not accept, so a lambda drops it.
    recheck_events_.push_back(bus.animal_placed.connect([this](int) { check_for_objective_completion(); }));
    recheck_events_.push_back(bus.expedition_ended.connect(recheck));
    recheck_events_.push_back(bus.animal_became_happy_with_habitat.connect(recheck));
    recheck_events_.push_back(bus.tool_deselected.connect(recheck));
    recheck_events_.push_back(bus.level_advancement.connect(recheck));
    recheck_events_.push_back(bus.path_built.connect(recheck));
    recheck_events_.push_back(time_manager().on_pass_month.connect(recheck));
    // With a quest already active the timer stays off until finalize_quest starts it.
    if (!active_quest_) quest_timer_.start();
}

void QuestManager::add_waiting_quest(IdRefs::QUEST_IDS id) {
    const auto found = quest_list_.find(id);
    // An unknown id leaves the waiting quest as it was.
    if (found == quest_list_.end()) {
        engine::log_line("no quest with id " + std::to_string(static_cast<int>(id)));
        return;
    }
    current_waiting_quest_ = found->second;
}

void QuestManager::activate_quest() {
    if (!current_waiting_quest_) return;
    // Baselines are taken before the speech and not on acceptance, so progress made while the
    // speech is open counts.
    for (const auto& [objective, amount] : current_waiting_quest_->objectives) {
        objective_validator.update_stats(objective);
    }
    const Staff* giver = current_quest_giver_.get();
    signal_bus().start_speech.emit(
        IdRefs::SPEECH_TYPES::QUEST_START, current_waiting_quest_->introduction_dialogue,
        current_waiting_quest_->closure_button_text, giver ? std::optional(giver->position) : std::nullopt);
    // No search for quests is needed from here until finalize_quest starts the timer again.
    quest_timer_.stop();
}

void QuestManager::start_quest() {
    if (!current_waiting_quest_) return;
    // Empties the waiting slot at once, so a repeated quest_accepted returns above and does not
    // restart the quest. The reference stays valid because the record belongs to the catalogue.
    const quest_res& quest = *std::exchange(current_waiting_quest_, nullptr);
    active_quest_.emplace(quest);
    current_quest_giver_ = find_quest_giver(quest);
    if (quest.has_start_callback) {
        // The callback name is captured by copy, so the deferred call does not rely on this
        // function's locals.
        game_clock().defer([this, callback = quest.quest_start_callback] { quest_helpers.call(callback); });
    }
    signal_bus().quest_started.emit();
}

void QuestManager::check_for_objective_completion() {
    // A check skipped while the screen is busy is not queued; the next event in the list of start
    // makes up for it.
    if (!active_quest_ || game_manager().is_screen_busy) return;
    for (Quest::Objective& objective : active_quest_->objectives) {
        // Evaluated anew on each check, so an objective can fall back to unmet, for example when
        // the number of guests drops. The signal is raised for met and unmet objectives alike.
        objective.is_complete = objective_validator.validate_objective(objective.objective, objective.amount);
        signal_bus().quest_objective_completed.emit();
    }
    check_for_quest_completion();
}

void QuestManager::check_for_quest_completion() {
    // The second test lets the completion steps run only once per quest.
    if (!active_quest_ || active_quest_->is_quest_complete) return;
    // A quest without objectives passes here on its first check.
    const bool all_met = std::ranges::all_of(active_quest_->objectives, &Quest::Objective::is_complete);
    if (!all_met) return;
    clear_guide_cells();
    // Must be set before quest_completed_pressed, which finalizes only a quest marked complete.
    active_quest_->is_quest_complete = true;
    signal_bus().quest_all_objectives_completed.emit();
    if (active_quest_->quest_resource->complete_automatically) quest_completed_pressed();
}

void QuestManager::quest_completed_pressed() {
    // Without an active quest the signal is still raised, so listeners get their answer to the
    // button.
    if (!active_quest_) {
        signal_bus().quest_finalized.emit();
        return;
    }
    if (active_quest_->is_quest_complete) finalize_quest();
}

void QuestManager::finalize_quest() {
    if (!active_quest_) return;
    // Refers to the catalogue's record and not to the Quest object, so it can still be read after
    // active_quest_ is reset below.
    const quest_res& quest = *active_quest_->quest_resource;
    quest_timer_.start();
    completed_quests_.push_back(quest.id);
    quest_helpers.remove_highlights();
    clear_guide_cells();
    // Removes nothing for a quest that is not in the tutorial chain.
    std::erase(pending_tutorial_quests_, quest.id);
    active_quest_.reset();
    if (quest.next_quest) {
        // The follow-up is offered directly, without the prerequisites check that find_new_quest
        // makes.
        add_waiting_quest(quest.next_quest->id);
        current_quest_giver_ = find_quest_giver(quest);
        if (Staff* giver = current_quest_giver_.get()) giver->on_quest_giver_clicked();
    } else {
        // The speech needs the giver's position, so the handle is cleared only afterwards.
        start_closing_speech(quest);
        current_quest_giver_ = nullptr;
    }
    signal_bus().quest_finalized.emit();
}

void QuestManager::skip_tutorial() {
    // Copy before clearing: the pending ids are the source of the insertion.
    completed_quests_.insert(completed_quests_.end(), pending_tutorial_quests_.begin(),
                             pending_tutorial_quests_.end());
    pending_tutorial_quests_.clear();
    if (Staff* giver = current_quest_giver_.get()) giver->stop_quest_giver();
}

// Also drops the signal connections, so start must run again before quests can proceed. The lists
// built in the constructor are kept, and the pending chain is refilled from them.
void QuestManager::reset() {
    quest_giver_exists = false;
    quest_timer_.stop();
    recheck_events_.clear();
    quest_activated_.disconnect();
    quest_accepted_.disconnect();
    pending_tutorial_quests_ = tutorial_quest_list_;
    completed_quests_.clear();
    current_waiting_quest_ = nullptr;
    active_quest_.reset();
    current_quest_giver_ = nullptr;
    objective_validator.reset();
    quest_helpers.remove_highlights();
}

void QuestManager::clear_guide_cells() {
    tile_map_ref().clear_highlight(TileMapRef::LAYERS::TUTORIAL_HIGHLIGHT);
}

void QuestManager::on_quest_timer_timeout() {
    if (!game_manager().game_running || active_quest_ || current_waiting_quest_) return;
    find_new_quest();
}

Staff* QuestManager::find_quest_giver(const quest_res& quest) const {
    return zoo_manager().get_quest_giver(quest.quest_giver);
}

// Each prerequisite is logged as its objective's number and its amount, then checked; the first that
// fails stops the search.
bool QuestManager::prerequisites_met(const quest_res& quest) const {
    // A quest without prerequisites passes. Counted goals are measured here from the baselines
    // last taken, not from zero.
    for (const auto& [objective, amount] : quest.prerequisites) {
        engine::log_line(std::to_string(static_cast<int>(objective)));
        engine::log_line(std::to_string(amount));
        if (!objective_validator.validate_objective(objective, amount)) return false;
    }
    return true;
}

void QuestManager::start_closing_speech(const quest_res& quest) {
    const Staff* giver = current_quest_giver_.get();
    // Silent when the quest has no closing text or the giver is gone.
    if (quest.closure_dialogue.empty() || !giver) return;
    signal_bus().start_speech.emit(IdRefs::SPEECH_TYPES::QUEST_END, quest.closure_dialogue,
                                   quest.closure_button_text, giver->position);
}

}  // namespace zoo

/*
 * Decides whether a goal is met by reading the live figures of the other managers at the moment of
 * the call. validate_objective turns away values without a name and leaves the comparison to
 * has_player_achieved_amount. Goals about building, placing and unlocking subtract a baseline that
 * update_stats stored earlier, so the order matters: baseline first, check later. The remaining
 * goals compare current totals.
 */
#include "progression/quests/objective_validator.h"

#include <sstream>

#include "engine/log.h"
#include "peeps/score_manager.h"
#include "progression/conservation/conservation_manager.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

using IdRefs::PAYMENT_ADD_TYPES;
using IdRefs::QUEST_OBJECTIVES;

// The cast to int keeps the subtraction from the baseline signed; an unsigned size would wrap to a
// huge number if the count were below the baseline.
int unlocked_species_count() { return static_cast<int>(research_manager().unlocked_animals.size()); }

}  // namespace

bool ObjectiveValidator::validate_objective(QUEST_OBJECTIVES objective, int amount) const {
    // An objective without a name is logged and counts as not met, whatever the amount.
    if (IdRefs::name_of(objective).empty()) {
        engine::log_line("ERROR - Objective not implemented");
        return false;
    }
    return has_player_achieved_amount(objective, amount);
}

void ObjectiveValidator::update_stats(QUEST_OBJECTIVES objective) {
    switch (objective) {
        case QUEST_OBJECTIVES::BUILD_PATHS:
            // With 12 paths at this moment, a goal of 5 is met once the count reaches 17.
            built_path_count = game_manager().get_count_of_built_paths();
            return;
        case QUEST_OBJECTIVES::PLACE_ANIMALS:
            placed_animals_count = zoo_manager().animal_count();
            return;
        case QUEST_OBJECTIVES::HAVE_HAPPY_ANIMALS:
            happy_animals_count = get_happy_animal_count();
            return;
        case QUEST_OBJECTIVES::UNLOCK_ANIMALS:
            unlocked_animals_count = unlocked_species_count();
            return;
        default:
            return;
    }
}

// Animals report their habitat's happiness to the registry once they live in the world; until then no
// animal counts as happy.
int ObjectiveValidator::get_happy_animal_count() const { return 0; }

// Assigning a new object puts all fields back to their default initialisers, so a baseline added
// later is covered as well.
void ObjectiveValidator::reset() { *this = ObjectiveValidator{}; }

// Counted goals compare the progress since their baseline; the amount of every goal is honoured.
bool ObjectiveValidator::has_player_achieved_amount(QUEST_OBJECTIVES objective, int amount) const {
    switch (objective) {
        case QUEST_OBJECTIVES::BUILD_PATHS:
            return game_manager().get_count_of_built_paths() - built_path_count >= amount;
        case QUEST_OBJECTIVES::BUILD_ENCLOSURE:
            return get_large_enclosure_count() >= amount;
        case QUEST_OBJECTIVES::PLACE_ANIMALS:
            // Measures animals placed since the baseline, unlike HAVE_ANIMALS_COUNT below, which
            // takes the same total without subtracting.
            return zoo_manager().animal_count() - placed_animals_count >= amount;
        case QUEST_OBJECTIVES::HAVE_HAPPY_ANIMALS:
            return get_happy_animal_count() >= amount;
        case QUEST_OBJECTIVES::UNLOCK_ANIMALS:
            return unlocked_species_count() - unlocked_animals_count >= amount;
        case QUEST_OBJECTIVES::HAVE_SPECIES_COUNT:
            return zoo_manager().species_count() >= amount;
        case QUEST_OBJECTIVES::HAVE_ANIMALS_COUNT:
            return zoo_manager().animal_count() >= amount;
        case QUEST_OBJECTIVES::HAVE_GUEST_COUNT:
            return game_manager().get_peep_count() >= amount;
        case QUEST_OBJECTIVES::HAVE_MIN_RATING:
            return score_manager().zoo_rating > amount;
        case QUEST_OBJECTIVES::HAVE_MIN_REPUTATION:
            return score_manager().star_score() >= amount;
        case QUEST_OBJECTIVES::HAVE_MIN_INCOME:
            // Until a month has been recorded the goal is not met, even for an amount of 0.
            return !finance_manager().monthly_stats().empty() &&
                   finance_manager().get_previous_month_income() >= amount;
        case QUEST_OBJECTIVES::HAVE_MIN_ZOO_LEVEL:
            // The level is compared by its enum number, so amounts in the quest data depend on the
            // order of the enumerators.
            return static_cast<int>(zoo_manager().zoo_level()) >= amount;
        case QUEST_OBJECTIVES::HAVE_MIN_ZOO_CONSERVATION:
            return conservation_manager().conservation_score() >= amount;
        case QUEST_OBJECTIVES::HAVE_MIN_CONCESSION_INCOME:
            // The emptiness test must come first, because get_last_month_concession_income calls
            // back() on the list, which is undefined for an empty one.
            return !finance_manager().monthly_stats().empty() && get_last_month_concession_income() >= amount;
    }
    return false;
}

// Enclosures report their cells to the registry once they live in the world; until then none counts.
int ObjectiveValidator::get_large_enclosure_count() const { return 0; }

// Needs at least one recorded month. Adds up the food and souvenir income of the newest record.
double ObjectiveValidator::get_last_month_concession_income() {
    const MonthRecord& month = finance_manager().monthly_stats().back();
    double income = 0.0;
    for (PAYMENT_ADD_TYPES type : {PAYMENT_ADD_TYPES::FOOD_PRODUCT, PAYMENT_ADD_TYPES::SOUVENIR_PRODUCT}) {
        // find gives null when the month has no entry for the type, which then adds nothing: 120
        // from food and no souvenir entry make 120.
        if (const double* sum = month.income.find(type)) income += *sum;
    }
    std::ostringstream line;
    // The stream prints six significant digits by default, so a large sum is rounded in the log
    // but not in the result.
    line << "CONCESSION INCOME: " << income;
    engine::log_line(line.str());
    return income;
}

}  // namespace zoo

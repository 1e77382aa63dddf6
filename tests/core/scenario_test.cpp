#include <gtest/gtest.h>

#include <cstddef>

#include "core/engine_services.h"
#include "core/new_zoo.h"
#include "engine/random.h"

namespace zoo {
namespace {

using IdRefs::PAYMENT_ADD_TYPES;
using IdRefs::PAYMENT_REMOVE_TYPES;
using IdRefs::STAFF_TYPES;

constexpr double kLoan = 5000.0;
constexpr double kLoanPayment = kLoan * FinanceManager::kLoanMonthlyPaymentFactor;
constexpr int kMonthsPlayed = 6;

// The month's sum of a payment type, 0 when none was booked.
template <typename Type>
double booked(const EnumMap<Type, double>& sums, Type type) {
    const double* sum = sums.find(type);
    return sum ? *sum : 0.0;
}

// Everything a game keeps that a fresh game must not inherit: the save blocks of the services that
// save, and the state of the services that do not save yet.
engine::Json game_state() {
    const StaffManager& staff = staff_manager();
    const QuestManager& quests = quest_manager();
    const ExpeditionManager& expeditions = expedition_manager();
    const AnimalStorageManager& storage = animal_storage_manager();
    const ScoreManager& score = score_manager();
    std::size_t stock = 0;
    for (const auto& [species, animals] : storage.available_animals_in_store()) stock += animals.size();
    return {
        {"zoo_manager_data", zoo_manager().to_dict()},
        {"financeData", finance_manager().to_dict()},
        {"timeData", time_manager().to_dict()},
        {"researchData", research_manager().to_dict()},
        {"staff",
         {staff.staff_list().at(STAFF_TYPES::ZOOKEEPER_UNIQUE).size(),
          staff.staff_list().at(STAFF_TYPES::ZOOKEEPER).size(),
          staff.available_to_hire().at(STAFF_TYPES::ZOOKEEPER).size(),
          staff.available_to_hire().at(STAFF_TYPES::SOCIAL_MEDIA).size()}},
        {"quests",
         {quests.pending_tutorial_quests().size(), quests.completed_quests().size(),
          quests.active_quest() != nullptr, quests.current_waiting_quest() != nullptr}},
        {"expeditions",
         {expeditions.expedition_tickets(), expeditions.expedition_passes, expeditions.free_ticket_progress(),
          expeditions.pass_buying_allowed, expeditions.expedition_data.size()}},
        {"conservation", conservation_manager().conservation_score()},
        {"storage",
         {storage.current_stored_count(), stock, storage.store_animals_available_count,
          storage.get_renew_store_time_left()}},
        {"score",
         {score.star_score(), score.review_list().size(), score.animal_rating, score.zoo_rating,
          score.zoo_attractiveness}},
        {"running", {game_manager().game_running, save_manager().is_autosave_running()}},
    };
}

using ScenarioTest = testing::GameSceneFixture;

// A new savanna zoo takes a loan in its first month and plays six months through the game clock;
// then the player leaves, and the next new zoo of the same run starts as the first one did.
TEST_F(ScenarioTest, SixMonthsWithALoanThenASecondZooStartsFresh) {
    rng().seed(kSeed);
    enter_new_zoo({.region = IdRefs::EXPEDITIONS::SAVANNA});
    finish_start_up();
    const engine::Json fresh_start = game_state();

    finance_manager().create_loan(kLoan);
    play(kMonthsPlayed * TimeManager::default_month_time - testing::kStartUpSeconds);

    EXPECT_EQ(time_manager().current_month, 1 + kMonthsPlayed);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(),
                     FinanceManager::kStartingMoney + kLoan - kMonthsPlayed * kLoanPayment);
    const std::vector<MonthRecord>& months = finance_manager().monthly_stats();
    ASSERT_EQ(months.size(), static_cast<std::size_t>(kMonthsPlayed));
    EXPECT_EQ(booked(months[0].income, PAYMENT_ADD_TYPES::LOAN), kLoan);
    EXPECT_TRUE(months[0].expenditures.empty()) << "the first payment falls in the second month";
    for (int month = 2; month <= kMonthsPlayed; ++month) {
        const MonthRecord& record = months[static_cast<std::size_t>(month - 1)];
        EXPECT_EQ(record.month, month);
        EXPECT_TRUE(record.income.empty());
        ASSERT_EQ(record.expenditures.size(), 1u);
        EXPECT_EQ(booked(record.expenditures, PAYMENT_REMOVE_TYPES::LOAN_PAYMENT), kLoanPayment);
    }
    EXPECT_EQ(finance_manager().current_month_stats().month, 1 + kMonthsPlayed);
    ASSERT_EQ(finance_manager().current_loans().size(), 1u);
    EXPECT_EQ(finance_manager().current_loans()[0].months_left, FinanceManager::kLoanMonths - kMonthsPlayed);
    EXPECT_EQ(zoo_manager().zoo_level(), IdRefs::ZOO_LEVELS::VACANT_LOT)
        << "no path or enclosure was built, so the first level's goals are not met";

    leave_game_scene();
    EXPECT_TRUE(std::filesystem::exists(save_manager().current_save_path()));

    // The new zoo's scatter draws from the generator: the same seed, the same start.
    rng().seed(kSeed);
    enter_new_zoo({.region = IdRefs::EXPEDITIONS::SAVANNA});
    finish_start_up();
    EXPECT_EQ(game_state(), fresh_start);
}

}  // namespace
}  // namespace zoo

/*
 * Exercises the zoo's account from single bookings to a full save and load. A booking changes the
 * balance, adds to a sum per type in the running month's record and raises signals that the
 * fixture collects. A passing month closes that record, opens the next one and collects the loan
 * payments; tests bring this about by playing time or by calling on_month_pass() directly. Charges
 * are refused until the game runs, so tests that expect one to be booked call run_game() first.
 */
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::PAYMENT_ADD_TYPES;
using IdRefs::PAYMENT_REMOVE_TYPES;

class FinanceManagerTest : public testing::GameFixture {
  protected:
    // The handlers write to balances_ and month_changes_count_, which are declared before the
    // connections and so are ready when a signal can first arrive. Keep that order.
    FinanceManagerTest()
        : money_changes_(
              signal_bus().money_changed.connect([this](double money) { balances_.push_back(money); })),
          month_changes_(
              finance_manager().current_month_changed.connect([this] { ++month_changes_count_; })) {}

    static FinanceManager& finance() { return finance_manager(); }
    static void run_game() { game_manager().game_running = true; }
    // Calls the month handler directly, so the timer need not be started.
    static void pass_months(int months) {
        for (int i = 0; i < months; ++i) time_manager().on_month_pass();
    }
    static double income(const MonthRecord& record, PAYMENT_ADD_TYPES type) {
        // A type without a booking has no entry and reads as 0.0 here; tests that must tell it
        // from a sum of zero check the size of the map.
        const double* sum = record.income.find(type);
        return sum ? *sum : 0.0;
    }
    static double expenditure(const MonthRecord& record, PAYMENT_REMOVE_TYPES type) {
        const double* sum = record.expenditures.find(type);
        return sum ? *sum : 0.0;
    }

    std::vector<double> balances_;  // every money_changed
    int month_changes_count_ = 0;

  private:
    engine::Connection money_changes_;
    engine::Connection month_changes_;
};

TEST_F(FinanceManagerTest, TheBalanceKeepsOneDecimalWhileMonthSumsKeepTheAmounts) {
    struct Case {
        double amount;
        double balance;
    };
    // The balance is rounded to one decimal after each booking: 12.345 gives 10012.3, and -0.04
    // leaves 10000.0. The month's sum keeps the raw amount, so the two need not agree.
    for (const Case& c : {Case{0.04, 10000.0}, Case{0.06, 10000.1}, Case{0.05, 10000.1},
                          Case{12.345, 10012.3}, Case{-0.04, 10000.0}, Case{-0.06, 9999.9}}) {
        SCOPED_TRACE(c.amount);
        finance().reset();
        // Cleared after reset(), so that only the balance raised by add_money() is compared.
        balances_.clear();
        finance().add_money(c.amount, PAYMENT_ADD_TYPES::DONATION);
        EXPECT_DOUBLE_EQ(finance().current_money(), c.balance);
        EXPECT_EQ(balances_, std::vector<double>{c.balance});
        EXPECT_DOUBLE_EQ(income(finance().current_month_stats(), PAYMENT_ADD_TYPES::DONATION), c.amount);
    }
}

TEST_F(FinanceManagerTest, ZeroAmountsBookNothingAndRaiseNothing) {
    // The game runs here so that the zero amount, and not the refusal of charges in a stopped
    // game, is what makes remove_money() do nothing.
    run_game();
    finance().add_money(0.0, PAYMENT_ADD_TYPES::ENTRANCE);
    finance().remove_money(0.0, PAYMENT_REMOVE_TYPES::FEED);
    EXPECT_TRUE(balances_.empty());
    EXPECT_EQ(month_changes_count_, 0);
    EXPECT_TRUE(finance().current_month_stats().income.empty());
    EXPECT_TRUE(finance().current_month_stats().expenditures.empty());
}

TEST_F(FinanceManagerTest, ChargesAreRefusedWhileTheGameIsNotRunning) {
    // A refused charge leaves no trace: balance, month record and change signal all stay as they
    // were.
    finance().remove_money(500.0, PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    EXPECT_DOUBLE_EQ(finance().current_money(), FinanceManager::kStartingMoney);
    EXPECT_TRUE(finance().current_month_stats().expenditures.empty());
    EXPECT_EQ(month_changes_count_, 0);

    finance().add_money(200.0, PAYMENT_ADD_TYPES::GRANT);  // income is booked either way
    EXPECT_DOUBLE_EQ(finance().current_money(), 10200.0);

    run_game();
    finance().remove_money(500.0, PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    EXPECT_DOUBLE_EQ(finance().current_money(), 9700.0);
    EXPECT_DOUBLE_EQ(expenditure(finance().current_month_stats(), PAYMENT_REMOVE_TYPES::CONSTRUCTION), 500.0);
    // One for the grant and one for the accepted charge; the refused one added nothing.
    EXPECT_EQ(month_changes_count_, 2);
}

TEST_F(FinanceManagerTest, TheBalanceMayBeSpentToTheLastCentAndBelow) {
    run_game();
    EXPECT_TRUE(finance().is_amount_available(10000.0));
    EXPECT_FALSE(finance().is_amount_available(10000.1));
    // remove_money() doesn't ask is_amount_available(), so a caller that wants to avoid debt has
    // to ask first. With -500 in the account even 0.0 is not available.
    finance().remove_money(10500.0, PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    EXPECT_DOUBLE_EQ(finance().current_money(), -500.0);
    EXPECT_FALSE(finance().is_amount_available(0.0));
}

TEST_F(FinanceManagerTest, EachMonthPassClosesTheRunningRecord) {
    run_game();
    time_manager().start_timer();
    finance().add_money(100.0, PAYMENT_ADD_TYPES::ENTRANCE);
    finance().add_money(50.5, PAYMENT_ADD_TYPES::ENTRANCE);
    finance().remove_money(30.0, PAYMENT_REMOVE_TYPES::FEED);

    // The extra 0.1 carries the clock past the end of the month, but not near the end of a second
    // one.
    play(TimeManager::default_month_time + 0.1);

    ASSERT_EQ(finance().monthly_stats().size(), 1u);
    const MonthRecord& closed = finance().monthly_stats().front();
    EXPECT_EQ(closed.month, 1);
    // Both entrance bookings share one entry: 100 + 50.5 = 150.5.
    EXPECT_EQ(closed.income.size(), 1u);
    EXPECT_DOUBLE_EQ(income(closed, PAYMENT_ADD_TYPES::ENTRANCE), 150.5);
    EXPECT_DOUBLE_EQ(expenditure(closed, PAYMENT_REMOVE_TYPES::FEED), 30.0);

    EXPECT_EQ(finance().current_month_stats().month, 2);
    EXPECT_TRUE(finance().current_month_stats().income.empty());
    finance().add_money(7.0, PAYMENT_ADD_TYPES::ENTRANCE);
    EXPECT_DOUBLE_EQ(income(finance().current_month_stats(), PAYMENT_ADD_TYPES::ENTRANCE), 7.0);
    // The 7.0 went to month 2 alone; bookings no longer reach a closed record.
    EXPECT_DOUBLE_EQ(income(finance().monthly_stats().front(), PAYMENT_ADD_TYPES::ENTRANCE), 150.5);
}

TEST_F(FinanceManagerTest, PreviousMonthIncomeCountsOperatingIncomeOnly) {
    run_game();
    // With no closed month the answer is 0.0.
    EXPECT_DOUBLE_EQ(finance().get_previous_month_income(), 0.0);
    finance().add_money(100.0, PAYMENT_ADD_TYPES::ENTRANCE);
    finance().add_money(20.0, PAYMENT_ADD_TYPES::FOOD_PRODUCT);
    finance().add_money(5.0, PAYMENT_ADD_TYPES::SOUVENIR_PRODUCT);
    finance().add_money(1.0, PAYMENT_ADD_TYPES::DONATION);
    finance().create_loan(5000.0);
    finance().add_money(50.0, PAYMENT_ADD_TYPES::CONSTRUCTION_REFUND);
    finance().add_money(3000.0, PAYMENT_ADD_TYPES::REWARD);
    finance().add_money(400.0, PAYMENT_ADD_TYPES::GRANT);
    finance().add_money(30.0, PAYMENT_ADD_TYPES::EXPEDITION_COIN);
    EXPECT_DOUBLE_EQ(finance().get_previous_month_income(), 0.0);  // the month is still running

    pass_months(1);
    // Entrance, food, souvenirs and donation count: 100 + 20 + 5 + 1 = 126. The loan, refund,
    // reward, grant and expedition coin are booked as income but left out of this figure.
    EXPECT_DOUBLE_EQ(finance().get_previous_month_income(), 126.0);
    pass_months(1);
    // Only the latest closed month counts, and nothing was booked in it.
    EXPECT_DOUBLE_EQ(finance().get_previous_month_income(), 0.0);
}

TEST_F(FinanceManagerTest, TenLoansAreRepaidInTwentyFourMonthsAndNeverOwedBelowZero) {
    run_game();
    time_manager().start_timer();
    for (int i = 0; i < 10; ++i) finance().create_loan(5000.0);
    // Ten loans of 5000 on top of the starting 10000. Each is owed with a fifth added, 6000, and
    // repaid at 6000 / 24 = 250 a month.
    EXPECT_DOUBLE_EQ(finance().current_money(), 60000.0);
    EXPECT_DOUBLE_EQ(income(finance().current_month_stats(), PAYMENT_ADD_TYPES::LOAN), 50000.0);
    ASSERT_EQ(finance().current_loans().size(), 10u);
    // A reference into the loan list, so it is read before months pass: payments alter the records
    // and the last one removes them.
    const LoanRecord& first = finance().current_loans().front();
    EXPECT_DOUBLE_EQ(first.due, 6000.0);
    EXPECT_DOUBLE_EQ(first.remaining_due, 6000.0);
    EXPECT_DOUBLE_EQ(first.monthly_payment, 250.0);
    EXPECT_EQ(first.months_left, 24);

    for (int month = 1; month <= 24; ++month) {
        SCOPED_TRACE(month);
        play(TimeManager::default_month_time);
        // The payment appears in the month that has just opened, so loans are collected after the
        // old record is closed. Ten payments of 250 make 2500, and no earlier month's sum is
        // carried over.
        EXPECT_DOUBLE_EQ(expenditure(finance().current_month_stats(), PAYMENT_REMOVE_TYPES::LOAN_PAYMENT),
                         2500.0);
        EXPECT_DOUBLE_EQ(finance().current_money(), 60000.0 - 2500.0 * month);
        // The last payment removes the loans, so there is no record left to check in month 24.
        if (month < 24) {
            ASSERT_EQ(finance().current_loans().size(), 10u);
            for (const LoanRecord& loan : finance().current_loans()) {
                EXPECT_EQ(loan.months_left, 24 - month);
                EXPECT_DOUBLE_EQ(loan.remaining_due, 6000.0 - 250.0 * month);
            }
        }
    }
    EXPECT_TRUE(finance().current_loans().empty());
    EXPECT_DOUBLE_EQ(finance().current_money(), 0.0);

    // A further month shows that settled loans are charged no more.
    play(TimeManager::default_month_time);
    EXPECT_DOUBLE_EQ(expenditure(finance().current_month_stats(), PAYMENT_REMOVE_TYPES::LOAN_PAYMENT), 0.0);
}

TEST_F(FinanceManagerTest, AnOddLoanIsSettledExactlyWithoutANegativeRemainder) {
    run_game();
    finance().create_loan(3333.3);
    // Stops after 23 payments, so that the last one can be looked at on its own.
    for (int month = 1; month < 24; ++month) {
        pass_months(1);
        ASSERT_EQ(finance().current_loans().size(), 1u);
        EXPECT_GE(finance().current_loans().front().remaining_due, 0.0);
    }
    // 3333.3 is owed as 3999.96, or 166.665 a month, which is 0.05 of the loan. One such payment
    // remains, apart from the rounding of 23 subtractions.
    EXPECT_NEAR(finance().current_loans().front().remaining_due, 3333.3 * 0.05, 1e-9);
    pass_months(1);
    EXPECT_TRUE(finance().current_loans().empty());
}

TEST_F(FinanceManagerTest, ANonPositiveLoanIsIgnored) {
    engine::LogCapture log;
    // Both amounts are turned away with a log line and without booking any income.
    finance().create_loan(0.0);
    finance().create_loan(-100.0);
    EXPECT_TRUE(finance().current_loans().empty());
    EXPECT_DOUBLE_EQ(finance().current_money(), FinanceManager::kStartingMoney);
    EXPECT_EQ(log.count("loan"), 2);
}

TEST_F(FinanceManagerTest, TheGrantPaysTheLevelsDailyGrantForUpToOneDayAway) {
    EXPECT_EQ(finance().get_grant_value(), 0);  // no level loaded yet
    zoo_manager().set_zoo_level(IdRefs::ZOO_LEVELS::NBHD_PARK);
    ASSERT_EQ(zoo_manager().current_zoo_milestone()->daily_grant, 1000);
    // The save time stays fixed and only the wall clock moves, so the time away is exactly the
    // seconds of each case.
    time_manager().set_last_save_unix_time(kUnixTime);

    struct Case {
        std::int64_t seconds_away;
        int grant;
    };
    // The grant is the daily amount times the share of a day, cut to a whole number: 1000 * 86 /
    // 86400 = 0.995 gives 0, and 87 seconds give 1.007, so 1. Three days pay no more than one, and
    // a clock set back by an hour pays nothing.
    for (const Case& c : {Case{0, 0}, Case{86, 0}, Case{87, 1}, Case{43200, 500}, Case{86399, 999},
                          Case{86400, 1000}, Case{3 * 86400, 1000}, Case{-3600, 0}}) {
        SCOPED_TRACE(c.seconds_away);
        wall_clock().set(kUnixTime + c.seconds_away);
        EXPECT_EQ(finance().get_grant_value(), c.grant);
    }
}

TEST_F(FinanceManagerTest, AnInfiniteMoneyZooReadsItsBalanceBeforeAndAfterEveryBooking) {
    zoo_manager().is_sandbox = true;
    // The flag alone changes what current_money() returns, before anything is booked.
    EXPECT_DOUBLE_EQ(finance().current_money(), FinanceManager::kInfiniteMoney);
    EXPECT_TRUE(finance().is_amount_available(50000.0));

    run_game();
    finance().remove_money(20000.0, PAYMENT_REMOVE_TYPES::ANIMAL_STORE);
    EXPECT_DOUBLE_EQ(finance().current_money(), FinanceManager::kInfiniteMoney);
    // Setting the flag raises no signal; the one entry comes from the charge and already carries
    // the infinite amount. The month record below still takes the full 20000.
    EXPECT_EQ(balances_, std::vector<double>{FinanceManager::kInfiniteMoney});
    EXPECT_DOUBLE_EQ(expenditure(finance().current_month_stats(), PAYMENT_REMOVE_TYPES::ANIMAL_STORE),
                     20000.0);
    EXPECT_EQ(finance().to_dict()["current_money"], FinanceManager::kInfiniteMoney);
}

TEST_F(FinanceManagerTest, TheSaveBlockRoundTripsThroughJsonText) {
    run_game();
    finance().add_money(120.25, PAYMENT_ADD_TYPES::ENTRANCE);
    finance().remove_money(45.5, PAYMENT_REMOVE_TYPES::FEED);
    finance().create_loan(5000.0);
    pass_months(2);
    finance().add_money(3.0, PAYMENT_ADD_TYPES::FOOD_PRODUCT);
    // The block now holds two closed months, a running month with one booking and a loan with two
    // of its 24 payments made.
    const engine::Json block = finance().to_dict();

    // Leaving the scene resets the account, so what is compared below can come only from the load.
    signal_bus().exiting_game_scene.emit();
    run_game();
    finance().load_from_dict(engine::Json::parse(block.dump()));

    EXPECT_EQ(finance().to_dict(), block);
    EXPECT_EQ(finance().monthly_stats().size(), 2u);
    EXPECT_EQ(finance().current_loans().front().months_left, 22);
    finance().add_money(1.0, PAYMENT_ADD_TYPES::FOOD_PRODUCT);
    // The new booking has to join the loaded entry, 3 + 1 = 4. A second entry would mean that the
    // saved key came back as another type.
    EXPECT_EQ(finance().current_month_stats().income.size(), 1u);
    EXPECT_DOUBLE_EQ(income(finance().current_month_stats(), PAYMENT_ADD_TYPES::FOOD_PRODUCT), 4.0);
}

TEST_F(FinanceManagerTest, ASavedBlockReadsRealsAndTextKeysBackAsItsOwnTypes) {
    // JSON object keys are text, and here months and counts are written as reals, so the loader
    // has to turn "0" back into a type and 4.0 into 4. The loaded balance is rounded too, 1234.56
    // to 1234.6.
    finance().load_from_dict(engine::Json::parse(R"({
        "current_money": 1234.56,
        "monthly_stats": [{"month": 4.0, "income": {"0": 80.0, "8": 5000.0}, "expenditures": {"13": 250.0}}],
        "current_month_stats": {"month": 5.0, "income": {"1": 12.5}, "expenditures": {}},
        "current_loans": [{"amount": 5000.0, "due": 5500.0, "remaining_due": 5250.0,
                           "monthly_payment": 250.0, "months_left": 23.0}]
    })"));
    EXPECT_DOUBLE_EQ(finance().current_money(), 1234.6);
    ASSERT_EQ(finance().monthly_stats().size(), 1u);
    EXPECT_EQ(finance().monthly_stats().front().month, 4);
    // Only the 80.0 under key 0 counts; the 5000.0 under key 8 belongs to a type outside operating
    // income.
    EXPECT_DOUBLE_EQ(finance().get_previous_month_income(), 80.0);
    EXPECT_DOUBLE_EQ(expenditure(finance().monthly_stats().front(), PAYMENT_REMOVE_TYPES::LOAN_PAYMENT),
                     250.0);
    EXPECT_EQ(finance().current_month_stats().month, 5);

    finance().add_money(2.5, PAYMENT_ADD_TYPES::FOOD_PRODUCT);
    EXPECT_EQ(finance().current_month_stats().income.size(), 1u);
    EXPECT_DOUBLE_EQ(income(finance().current_month_stats(), PAYMENT_ADD_TYPES::FOOD_PRODUCT), 15.0);

    // A loan saved with other terms keeps them.
    ASSERT_EQ(finance().current_loans().size(), 1u);
    const LoanRecord& loan = finance().current_loans().front();
    EXPECT_DOUBLE_EQ(loan.due, 5500.0);
    EXPECT_DOUBLE_EQ(loan.remaining_due, 5250.0);
    EXPECT_EQ(loan.months_left, 23);
    run_game();
    // 5250 / 250 = 21 payments clear the debt, yet 23 months are left. After 22 months nothing is
    // owed and the loan is still listed: it goes when its months run out, not when its remainder
    // reaches zero.
    pass_months(22);
    ASSERT_EQ(finance().current_loans().size(), 1u);
    EXPECT_EQ(finance().current_loans().front().months_left, 1);
    EXPECT_DOUBLE_EQ(finance().current_loans().front().remaining_due, 0.0);  // not -250
    pass_months(1);
    EXPECT_TRUE(finance().current_loans().empty());
}

TEST_F(FinanceManagerTest, AMissingMonthRecordTakesTheMonthOfTheLoadedClock) {
    finance().load_from_dict(engine::Json::parse(R"({"current_money": 500.0})"));
    time_manager().load_from_dict(engine::Json::parse(R"({"current_month": 7.0, "current_year": 2.0})"));
    // Has to follow both loads: the block has no month record, and the number to use, 7, is known
    // only once the clock has been read.
    finance().on_time_data_loaded();

    EXPECT_EQ(finance().current_month_stats().month, 7);
    EXPECT_TRUE(finance().current_month_stats().income.empty());
    EXPECT_TRUE(finance().monthly_stats().empty());
    EXPECT_TRUE(finance().current_loans().empty());

    time_manager().on_month_pass();
    ASSERT_EQ(finance().monthly_stats().size(), 1u);
    EXPECT_EQ(finance().monthly_stats().front().month, 7);
    EXPECT_EQ(finance().current_month_stats().month, 8);
}

TEST_F(FinanceManagerTest, BadSavedDataIsLoggedAndReplacedBySafeDefaults) {
    engine::LogCapture log;
    // Bad parts are dropped one by one. Month 13 costs its whole record, while month 2 loses only
    // the entries "x", "99" and "3" and keeps "4" with 6. The running month falls back to 1, and
    // neither loan is kept.
    finance().load_from_dict(engine::Json::parse(R"({
        "current_money": "plenty",
        "monthly_stats": [{"month": 13, "income": {}}, {"month": 2, "income": {"x": 1, "99": 2, "3": "a", "4": 6}}],
        "current_month_stats": {"month": "may"},
        "current_loans": [{"amount": 5000}, 7]
    })"));
    EXPECT_DOUBLE_EQ(finance().current_money(), FinanceManager::kStartingMoney);
    ASSERT_EQ(finance().monthly_stats().size(), 1u);
    EXPECT_EQ(finance().monthly_stats().front().income.size(), 1u);
    EXPECT_DOUBLE_EQ(income(finance().monthly_stats().front(), PAYMENT_ADD_TYPES::REWARD), 6.0);
    EXPECT_EQ(finance().current_month_stats().month, 1);
    EXPECT_TRUE(finance().current_loans().empty());
    EXPECT_GE(log.lines().size(), 7u);

    finance().load_from_dict(engine::Json::parse(R"([1, 2])"));
    // The capture still holds the lines of the first load, so this count covers both loads.
    EXPECT_GE(log.count("financeData"), 8);
}

TEST_F(FinanceManagerTest, LeavingTheGameReturnsTheAccountToAFreshGamesState) {
    // Taken before any booking. Comparing whole save blocks covers the balance, the records and
    // the loans at once.
    const engine::Json fresh = finance().to_dict();
    run_game();
    finance().create_loan(5000.0);
    finance().remove_money(123.4, PAYMENT_REMOVE_TYPES::SALARY);
    pass_months(3);
    // Drops the balances raised so far, so the check below sees only what leaving raises: the
    // starting balance, once.
    balances_.clear();

    signal_bus().exiting_game_scene.emit();

    EXPECT_EQ(finance().to_dict(), fresh);
    EXPECT_EQ(balances_, std::vector<double>{FinanceManager::kStartingMoney});
}

}  // namespace
}  // namespace zoo

#pragma once

#include <string_view>
#include <vector>

#include "core/enum_map.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/signal.h"

namespace zoo {

// One month's bookings: the sum of each payment type booked in it, unrounded. A type appears once
// something of it was booked.
struct MonthRecord {
    int month = 1;  // 1 to 12, the month it covers
    EnumMap<IdRefs::PAYMENT_ADD_TYPES, double> income;
    EnumMap<IdRefs::PAYMENT_REMOVE_TYPES, double> expenditures;
};

// A loan being repaid: 24 monthly payments of 5 % of the amount settle its due of 1.2 times the amount.
struct LoanRecord {
    double amount = 0.0;
    double due = 0.0;
    double remaining_due = 0.0;  // never below 0
    double monthly_payment = 0.0;
    int months_left = 0;
};

// The money account: the balance, every payment in and out under its type, the records of each month,
// the loans, and the grant for the time the player was away.
class FinanceManager {
  public:
    static constexpr double kStartingMoney = 10000.0;
    static constexpr double kInfiniteMoney = 9999999.0;
    static constexpr int kLoanMonths = 24;
    static constexpr double kLoanDueFactor = 1.2;
    static constexpr double kLoanMonthlyPaymentFactor = 0.05;
    // No balance, payment or saved sum goes beyond this either way: far past the infinite-money mark, and
    // small enough that a tenth of a unit stays exact.
    static constexpr double kMoneyLimit = 1e12;

    FinanceManager();

    // The balance, to one decimal; an infinite-money zoo always reads kInfiniteMoney.
    double current_money() const;
    const MonthRecord& current_month_stats() const { return current_month_stats_; }
    const std::vector<MonthRecord>& monthly_stats() const { return monthly_stats_; }  // closed, oldest first
    const std::vector<LoanRecord>& current_loans() const { return current_loans_; }   // oldest first

    // The translation key naming a payment type; empty for a type that is never booked.
    static std::string_view add_text(IdRefs::PAYMENT_ADD_TYPES type);
    static std::string_view remove_text(IdRefs::PAYMENT_REMOVE_TYPES type);

    // Books income, whether or not the game runs. An amount of 0 books nothing; one that is not a number
    // or beyond kMoneyLimit is refused with a log line.
    void add_money(double amount, IdRefs::PAYMENT_ADD_TYPES type);
    // Books an expenditure; does nothing while the game is not running, so what a start-up or a load
    // builds costs nothing. The balance may go below 0: callers ask `is_amount_available` first. Amounts
    // are refused as by add_money.
    void remove_money(double amount, IdRefs::PAYMENT_REMOVE_TYPES type);
    bool is_amount_available(double amount) const;
    // Adds to the balance without booking it (the debug box's money); refused as by add_money.
    void add_to_balance(double amount);

    // The operating income of the last closed month (entrance, food, souvenirs, donations): loans,
    // refunds, rewards, grants and expedition finds are not earned by running the zoo. 0 before the first
    // month has closed.
    double get_previous_month_income() const;
    // The grant for the whole seconds since the last save, up to one day's `daily_grant` of the level.
    int get_grant_value() const;

    // Lends `amount` at once; it is repaid over the next 24 month passes.
    void create_loan(double amount);
    // Takes each loan's monthly payment and drops the loans that are repaid.
    void pay_loans();

    // The "financeData" save block.
    engine::Json to_dict() const;
    // Restores the block. A block without its running month record gets an empty one, which takes the
    // clock's month when the loader calls `on_time_data_loaded`. Amounts beyond kMoneyLimit and loans
    // with months left outside 1 to kLoanMonths are logged and replaced or skipped.
    void load_from_dict(const engine::Json& data);
    // The loader calls this once "timeData" is restored.
    void on_time_data_loaded();

    // Back to a fresh game's account; runs on `exiting_game_scene`.
    void reset();

    engine::Signal<> current_month_changed;  // after every booking

  private:
    // Stores the balance rounded to 0.1, within kMoneyLimit, and raises `money_changed`.
    void store_money(double value);
    // Closes the running month; runs at every month pass.
    void close_month();

    double current_money_ = kStartingMoney;
    MonthRecord current_month_stats_;
    std::vector<MonthRecord> monthly_stats_;
    std::vector<LoanRecord> current_loans_;
    bool month_record_awaits_clock_ = false;

    engine::Connection month_passed_;
};

// The program's one FinanceManager, owned by the services owner.
FinanceManager& finance_manager();

}  // namespace zoo

/*
 * Keeps the zoo's balance, the income and spending of each month, and the running loans. Payments
 * change the balance through store_money, which rounds, clamps and announces it, and are then
 * booked by type in the current month's record. When the time manager reports a new month,
 * close_month archives that record, opens the next one and charges the loans. Saved data is read
 * back entry by entry, so one damaged entry costs only itself. After load_from_dict,
 * on_time_data_loaded may still have to correct the month of the open record.
 */
#include "services/finance_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/content/records/milestone_resource.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

using IdRefs::PAYMENT_ADD_TYPES;
using IdRefs::PAYMENT_REMOVE_TYPES;

constexpr std::string_view kSaveBlock = "financeData";
constexpr long long kSecondsPerDay = 86400;

// Looked up by the enum's number, so the order here must follow the enum, and the empty text has
// to stay to keep the later entries in place.
constexpr std::array<std::string_view, engine::EnumCount<PAYMENT_ADD_TYPES>::value> kAddTexts{
    "PAYMENT_ADD_ENTRANCE",
    "PAYMENT_ADD_FOOD",
    "PAYMENT_ADD_DONATION",
    "PAYMENT_ADD_GRANT",
    "PAYMENT_ADD_REWARD",
    "PAYMENT_ADD_SOUVENIR",
    "",  // EXPEDITION_FIND: never booked
    "PAYMENT_ADD_CONSTRUCTION_REFUND",
    "PAYMENT_ADD_LOAN",
    "PAYMENT_EXPEDITION_COIN"};

constexpr std::array<std::string_view, engine::EnumCount<PAYMENT_REMOVE_TYPES>::value> kRemoveTexts{
    "PAYMENT_REMOVE_SHOP_MAINTENANCE",
    "PAYMENT_REMOVE_FACILITY_MAINTENANCE",
    "PAYMENT_REMOVE_PRODUCT_MAINTENANCE",
    "PAYMENT_REMOVE_CONSTRUCTION",
    "PAYMENT_REMOVE_RESTOCK",
    "PAYMENT_REMOVE_FEED",
    "PAYMENT_REMOVE_SALARY",
    "PAYMENT_RESEARCH_BOOST",
    "PAYMENT_REMOVE_EXPEDITIONS",
    "PAYMENT_REMOVE_EXPEDITION_TICKET",
    "PAYMENT_REMOVE_ANIMAL_STORE",
    "PAYMENT_REMOVE_EXPEDITION_PASS",
    "PAYMENT_REMOVE_MARKETING_CAMPAIGN",
    "PAYMENT_REMOVE_LOAN_PAYMENT"};

// Income that running the zoo earns, as the minimum-income goal counts it.
constexpr bool is_operating_income(PAYMENT_ADD_TYPES type) {
    // Types not listed, loans among them, bring in money without counting as earnings.
    switch (type) {
        case PAYMENT_ADD_TYPES::ENTRANCE:
        case PAYMENT_ADD_TYPES::FOOD_PRODUCT:
        case PAYMENT_ADD_TYPES::DONATION:
        case PAYMENT_ADD_TYPES::SOUVENIR_PRODUCT:
            return true;
        default:
            return false;
    }
}

// An empty record for the month.
MonthRecord record_for(int month) {
    MonthRecord record;
    record.month = month;
    return record;
}

// Halves go up, towards positive infinity: 0.25 becomes 0.3, but -0.25 becomes -0.2.
double rounded_to_tenth(double value) { return std::floor(value * 10.0 + 0.5) / 10.0; }

// An amount the account can take: a number within the money limit either way.
bool is_bookable(double amount, std::string_view what) {
    // Infinity and NaN are refused here, because a NaN balance would spoil every later sum. The
    // sign isn't checked.
    if (std::isfinite(amount) && std::abs(amount) <= FinanceManager::kMoneyLimit) return true;
    engine::log_line(std::string(what) + ": refusing the amount " + std::to_string(amount));
    return false;
}

template <typename Type>
void book(EnumMap<Type, double>& sums, Type type, double amount) {
    // The first payment of a type in a month finds no sum and starts from zero.
    const double* sum = sums.find(type);
    sums.set(type, (sum ? *sum : 0.0) + amount);
}

// Saved records key their sums by the payment type's number, written as text.
template <typename Type>
engine::Json sums_to_json(const EnumMap<Type, double>& sums) {
    engine::Json object = engine::Json::object();
    for (const auto& [type, sum] : sums) object[std::to_string(static_cast<int>(type))] = sum;
    return object;
}

template <typename Type>
EnumMap<Type, double> sums_from_json(const engine::Json& object, const std::string& context) {
    EnumMap<Type, double> sums;
    if (!object.is_object()) {
        engine::log_line(context + ": expected an object of sums, found " + engine::json_preview(object));
        return sums;
    }
    for (const auto& [key, value] : object.items()) {
        const std::optional<long long> number = engine::key_to_integer(key);
        const std::optional<double> sum = engine::to_real(value);
        // The range check must come before the cast below, since the number comes from the save as
        // text and may match no payment type. A bad entry is logged and skipped while the others
        // are kept.
        if (!number || *number < 0 || *number >= engine::EnumCount<Type>::value || !sum ||
            std::abs(*sum) > FinanceManager::kMoneyLimit) {
            engine::log_line(context + ": skipping the entry " + engine::text_preview(key) + ": " +
                             engine::json_preview(value));
            continue;
        }
        sums.set(static_cast<Type>(*number), *sum);
    }
    return sums;
}

// A required field within [lowest, highest], or nothing with a log line.
template <typename T>
std::optional<T> required_field(const engine::Json& object, const char* key, const std::string& context,
                                T lowest, T highest) {
    // The entry may be any JSON value, so its type is tested before the key is looked up.
    if (object.is_object() && object.contains(key)) {
        const std::optional<T> value = engine::json_as<T>(object[key]);
        if (value && *value >= lowest && *value <= highest) return value;
    }
    engine::log_line(context + ": the field \"" + key + "\" is missing or invalid");
    return std::nullopt;
}

std::optional<double> required_amount(const engine::Json& object, const char* key,
                                      const std::string& context) {
    return required_field(object, key, context, 0.0, FinanceManager::kMoneyLimit);
}

engine::Json month_to_json(const MonthRecord& record) {
    return {{"month", record.month},
            {"income", sums_to_json(record.income)},
            {"expenditures", sums_to_json(record.expenditures)}};
}

std::optional<MonthRecord> month_from_json(const engine::Json& entry, const std::string& context) {
    // A month that reads back also proves that entry is an object, which the two lookups below
    // rely on.
    const std::optional<int> month = required_field(entry, "month", context, 1, TimeManager::kMonthsPerYear);
    if (!month) {
        engine::log_line(context + ": skipping a month record without a month from 1 to 12");
        return std::nullopt;
    }
    MonthRecord record = record_for(*month);
    // A record without this block is still kept, with empty sums.
    if (const auto income = entry.find("income"); income != entry.end()) {
        record.income = sums_from_json<PAYMENT_ADD_TYPES>(*income, context + " income");
    }
    if (const auto expenditures = entry.find("expenditures"); expenditures != entry.end()) {
        record.expenditures = sums_from_json<PAYMENT_REMOVE_TYPES>(*expenditures, context + " expenditures");
    }
    return record;
}

engine::Json loan_to_json(const LoanRecord& loan) {
    return {{"amount", loan.amount},
            {"due", loan.due},
            {"remaining_due", loan.remaining_due},
            {"monthly_payment", loan.monthly_payment},
            {"months_left", loan.months_left}};
}

std::optional<LoanRecord> loan_from_json(const engine::Json& entry, const std::string& context) {
    // All five fields are read before the test below, so the log names each bad field and not just
    // the first.
    const auto amount = required_amount(entry, "amount", context);
    const auto due = required_amount(entry, "due", context);
    // A negative remainder is accepted and raised to zero at the end, so a saved -5 loads as 0
    // instead of costing the whole loan.
    const auto remaining_due = required_field(entry, "remaining_due", context, -FinanceManager::kMoneyLimit,
                                              FinanceManager::kMoneyLimit);
    const auto monthly_payment = required_amount(entry, "monthly_payment", context);
    // Zero is refused because pay_loans removes a loan as soon as it has no months left.
    const auto months_left = required_field(entry, "months_left", context, 1, FinanceManager::kLoanMonths);
    if (!amount || !due || !remaining_due || !monthly_payment || !months_left) {
        engine::log_line(context + ": skipping the loan");
        return std::nullopt;
    }
    return LoanRecord{*amount, *due, std::max(*remaining_due, 0.0), *monthly_payment, *months_left};
}

// The entries of a saved list that read back; a list of the wrong type gives none.
template <typename Record, typename Read>
std::vector<Record> list_from_json(const engine::Json& data, const char* key, Read read) {
    std::vector<Record> records;
    const auto list = data.find(key);
    if (list == data.end()) return records;
    const std::string context = std::string(kSaveBlock) + " \"" + key + "\"";
    if (!list->is_array()) {
        engine::log_line(context + ": expected a list, found " + engine::json_preview(*list));
        return records;
    }
    for (const engine::Json& entry : *list) {
        // Entries that fail to read are left out, and the rest keep their saved order.
        if (std::optional<Record> record = read(entry, context)) records.push_back(*std::move(record));
    }
    return records;
}

}  // namespace

FinanceManager::FinanceManager()
    : month_passed_(time_manager().on_pass_month.connect([this] { close_month(); })) {}

double FinanceManager::current_money() const {
    // In sandbox mode the stored balance is still updated by payments, but callers see the
    // infinite amount.
    return zoo_manager().is_sandbox ? kInfiniteMoney : current_money_;
}

std::string_view FinanceManager::add_text(PAYMENT_ADD_TYPES type) {
    // Throws std::out_of_range for a value past the end of the table.
    return kAddTexts.at(static_cast<std::size_t>(type));
}

std::string_view FinanceManager::remove_text(PAYMENT_REMOVE_TYPES type) {
    return kRemoveTexts.at(static_cast<std::size_t>(type));
}

void FinanceManager::add_money(double amount, PAYMENT_ADD_TYPES type) {
    // A zero amount leaves no entry in the month's record and raises no signal.
    if (amount == 0.0 || !is_bookable(amount, "add_money")) return;
    // This emits money_changed before the payment is booked, so a handler that reads the month's
    // record then sees the old sums. Wait for current_month_changed to see the new ones.
    store_money(current_money_ + amount);
    book(current_month_stats_.income, type, amount);
    current_month_changed.emit();
}

void FinanceManager::remove_money(double amount, PAYMENT_REMOVE_TYPES type) {
    // Spending is ignored unless the game is running; add_money has no such condition.
    if (!game_manager().game_running || amount == 0.0 || !is_bookable(amount, "remove_money")) return;
    store_money(current_money_ - amount);
    book(current_month_stats_.expenditures, type, amount);
    current_month_changed.emit();
}

void FinanceManager::add_to_balance(double amount) {
    // Moves the balance without a trace in the month's record, and without current_month_changed.
    if (is_bookable(amount, "add_to_balance")) store_money(current_money_ + amount);
}

// Compares with the visible balance, so sandbox mode is measured against kInfiniteMoney.
bool FinanceManager::is_amount_available(double amount) const { return current_money() >= amount; }

double FinanceManager::get_previous_month_income() const {
    // Before the first month closes there is no last record, and back() on an empty vector is
    // undefined.
    if (monthly_stats_.empty()) return 0.0;
    double income = 0.0;
    for (const auto& [type, sum] : monthly_stats_.back().income) {
        if (is_operating_income(type)) income += sum;
    }
    return income;
}

int FinanceManager::get_grant_value() const {
    const milestone_resource* level = zoo_manager().current_zoo_milestone();
    if (!level) return 0;
    // A clock that went backwards counts as no time, and a long absence earns at most one day's
    // grant.
    const long long seconds = std::clamp<long long>(time_manager().get_delta_unix_time(), 0, kSecondsPerDay);
    // Multiplying before dividing keeps the share: a daily grant of 500 after 21600 seconds gives
    // 500 * 21600 / 86400 = 125. The product needs long long, since a grant of 50000 over a full
    // day already exceeds a 32-bit int. Fractions are cut off.
    return static_cast<int>(static_cast<long long>(level->daily_grant) * seconds / kSecondsPerDay);
}

void FinanceManager::create_loan(double amount) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative amounts.
    if (!(amount > 0.0) || amount > kMoneyLimit) {
        engine::log_line("create_loan: ignoring a loan of " + std::to_string(amount));
        return;
    }
    // The debt and the monthly payment are fixed here from the amount borrowed; later only
    // remaining_due and months_left change.
    const LoanRecord loan{.amount = amount,
                          .due = amount * kLoanDueFactor,
                          .remaining_due = amount * kLoanDueFactor,
                          .monthly_payment = amount * kLoanMonthlyPaymentFactor,
                          .months_left = kLoanMonths};
    add_money(amount, PAYMENT_ADD_TYPES::LOAN);
    current_loans_.push_back(loan);
}

void FinanceManager::pay_loans() {
    for (LoanRecord& loan : current_loans_) {
        remove_money(loan.monthly_payment, PAYMENT_REMOVE_TYPES::LOAN_PAYMENT);
        loan.months_left -= 1;
        // The floor covers a last payment larger than the rest: 30 left with a payment of 50 ends
        // at 0, not -20.
        loan.remaining_due = std::max(loan.remaining_due - loan.monthly_payment, 0.0);
    }
    // The month count ends a loan, not the remaining debt. Erasing after the loop keeps the loop's
    // references valid.
    std::erase_if(current_loans_, [](const LoanRecord& loan) { return loan.months_left <= 0; });
}

engine::Json FinanceManager::to_dict() const {
    engine::Json monthly = engine::Json::array();
    for (const MonthRecord& record : monthly_stats_) monthly.push_back(month_to_json(record));
    engine::Json loans = engine::Json::array();
    for (const LoanRecord& loan : current_loans_) loans.push_back(loan_to_json(loan));
    return {{"current_money", current_money()},
            {"monthly_stats", std::move(monthly)},
            {"current_month_stats", month_to_json(current_month_stats_)},
            {"current_loans", std::move(loans)}};
}

void FinanceManager::load_from_dict(const engine::Json& data) {
    const std::string context(kSaveBlock);
    if (!data.is_object()) {
        engine::log_line(context + ": expected an object, found " + engine::json_preview(data));
        return;
    }
    // A missing or unusable balance falls back to the starting money.
    store_money(
        engine::read_in_range(data, "current_money", kStartingMoney, -kMoneyLimit, kMoneyLimit, context));
    monthly_stats_ = list_from_json<MonthRecord>(data, "monthly_stats", month_from_json);
    current_loans_ = list_from_json<LoanRecord>(data, "current_loans", loan_from_json);

    const auto running = data.find("current_month_stats");
    std::optional<MonthRecord> record;
    if (running != data.end()) record = month_from_json(*running, context + " \"current_month_stats\"");
    // Without a readable record the month below is provisional, because the time manager may not
    // have loaded its own data yet. The flag lets on_time_data_loaded set it again.
    month_record_awaits_clock_ = !record;
    current_month_stats_ = record ? *std::move(record) : record_for(time_manager().current_month);
}

void FinanceManager::on_time_data_loaded() {
    // A record that came from the save keeps its own month.
    if (!month_record_awaits_clock_) return;
    current_month_stats_.month = time_manager().current_month;
    month_record_awaits_clock_ = false;
}

void FinanceManager::reset() {
    // Goes through store_money so that listeners hear of the new balance.
    store_money(kStartingMoney);
    current_month_stats_ = MonthRecord{};
    monthly_stats_.clear();
    current_loans_.clear();
    month_record_awaits_clock_ = false;
}

void FinanceManager::store_money(double value) {
    // Clamping comes last, so even two large valid amounts can't push the balance past the limit.
    current_money_ = std::clamp(rounded_to_tenth(value), -kMoneyLimit, kMoneyLimit);
    // Sends the visible balance, which in sandbox mode differs from the value just stored.
    signal_bus().money_changed.emit(current_money());
}

void FinanceManager::close_month() {
    // The move leaves the old record in an unspecified state, so it must be replaced before
    // anything is booked again.
    monthly_stats_.push_back(std::move(current_month_stats_));
    current_month_stats_ = record_for(time_manager().current_month);
    // Runs after the new record is in place, so loan payments count as spending of the new month,
    // not of the one just closed.
    pay_loans();
}

}  // namespace zoo

/*
 * Checks the staff record on its own: the monthly step, the mood thoughts and the way to and from
 * a save. The monthly cases build a record with member(), run one step, then compare what the step
 * returned, what it changed in the record and what it took from the finances. The fixture collects
 * notifications from the signal bus, so a case can also count what the player was told. The save
 * tests go through to_dict() and from_dict(), and compare whole dictionaries where a round trip
 * must lose nothing.
 */
#include "staff/staff_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::GENDERS;
using IdRefs::STAFF_TYPES;
using T = IdRefs::STAFF_THOUGHTS;

class StaffDataTest : public testing::GameFixture {
  protected:
    StaffDataTest() {
        game_manager().game_running = true;
        notices_ = signal_bus().notification.connect(
            [this](const std::string& text, engine::Vec2) { notifications.push_back(text); });
    }
    std::vector<std::string> notifications;

  private:
    // Declared after the vector its handler writes to, so it is destroyed first and the handler's
    // target outlives it.
    engine::Connection notices_;
};

// A member with `months` of experience, paid `salary` now and `last` the month before.
StaffData member(int months, int salary, int last, double happiness) {
    StaffData record;
    record.months_of_experience = months;
    record.expected_salary = StaffData::expected_salary_for(months);
    record.set_current_salary(salary);
    record.last_salary_payment = last;
    record.set_current_happiness(happiness);
    record.monthly_learning_rate = 0.005;
    return record;
}

struct MonthCase {
    const char* name;
    // The step adds a month before the expected salary is compared, so 11 here is judged as 12.
    int months;  // before the step
    int salary;
    int last;
    double happiness;
    std::vector<T> thoughts;
    double happiness_after;
    bool quits;
};

TEST_F(StaffDataTest, TheMonthlyStepPaysAndMovesTheMood) {
    // The rows fit one sum. Each 100 of pay above or below the expected salary moves happiness by
    // 0.025, and four times that when pay is under half of it. A raise adds 0.2, or 0.1 if it
    // still misses the expectation, and a cut takes 0.2. First month: 1000 against 800 gives 0.05,
    // the raise from 0 gives 0.2, so 1.4 becomes 1.65. A year completed: the expectation is now
    // 900, so the gain is 0.025 + 0.2. Below half: 300 against 1000 gives 4 x -0.175, so 1.0
    // becomes 0.3.
    const std::vector<MonthCase> cases{
        {"first month after hiring", 0, 1000, 0, 1.4, {T::HAPPY_WITH_RAISE}, 1.65, false},
        {"a year completed", 11, 1000, 0, 1.4, {T::HAPPY_WITH_RAISE}, 1.625, false},
        {"raise below expectation", 0, 700, 600, 1.0, {T::NOT_ENOUGH_RAISE}, 1.075, false},
        {"cut", 0, 800, 900, 1.0, {T::UNHAPPY_WITH_CUT}, 0.8, false},
        {"same pay", 0, 1000, 1000, 1.0, {}, 1.05, false},
        {"at half the expectation", 0, 400, 400, 1.0, {}, 0.9, false},
        {"below half the expectation", 24, 300, 300, 1.0, {}, 0.3, false},
        {"unhappy, not yet quitting", 0, 800, 800, 0.05, {T::ABOUT_TO_QUIT}, 0.05, false},
        {"the clamp's floor quits", 0, 0, 25, 0.5, {T::UNHAPPY_WITH_CUT, T::ABOUT_TO_QUIT}, 0.0, true},
        {"the ceiling holds", 0, 2000, 0, 1.9, {T::HAPPY_WITH_RAISE}, 2.0, false},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the rows, so notices of the row before must go or the count
        // below would include them.
        notifications.clear();
        StaffData record = member(c.months, c.salary, c.last, c.happiness);
        const double paid_before = finance_manager().current_money();
        const StaffMonthOutcome outcome = record.on_month_passed({});
        EXPECT_EQ(outcome.thoughts, c.thoughts);
        EXPECT_NEAR(record.current_happiness(), c.happiness_after, 1e-9);
        EXPECT_EQ(outcome.quits, c.quits);
        // Falling below 0.1 brings one notice, and quitting brings a second on top of it.
        EXPECT_EQ(notifications.size(), c.quits ? 2u : (c.happiness_after < 0.1 ? 1u : 0u));
        EXPECT_EQ(record.months_of_experience, c.months + 1);
        // This month's pay becomes the base for next month's raise or cut.
        EXPECT_EQ(record.last_salary_payment, c.salary);
        EXPECT_DOUBLE_EQ(paid_before - finance_manager().current_money(), c.salary);
    }
}

TEST_F(StaffDataTest, SkillsOnlyGrowAndTheChiefZookeeperNeverChanges) {
    StaffData record = member(0, 800, 800, 1.0);
    record.monthly_learning_rate = 0.003;
    record.skill_energy = 0.75;
    // Growth is checked month by month, so a single drop hidden between larger gains would still
    // fail. The 1e-12 only absorbs rounding in the sum.
    for (int month = 0; month < 50; ++month) {
        const double before = record.skill_energy;
        record.on_month_passed({});
        EXPECT_GE(record.skill_energy, before);
        EXPECT_LE(record.skill_energy, before + 0.008 + 1e-12);
    }

    // The chief is left out of the monthly step: no pay, no thoughts, no added experience.
    // Comparing the whole dictionary catches a change in any saved field.
    StaffData chief = member(0, 0, 0, 1.4);
    chief.type = STAFF_TYPES::ZOOKEEPER_UNIQUE;
    const engine::Json before = chief.to_dict();
    const double money = finance_manager().current_money();
    EXPECT_TRUE(chief.on_month_passed({}).thoughts.empty());
    EXPECT_EQ(chief.to_dict(), before);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money);
}

TEST(StaffData, HappinessThoughtsFollowTheMood) {
    // Both limits belong to the lower band: 1.2 is still medium and 0.8 is already bad.
    const std::vector<std::pair<double, T>> cases{{1.21, T::GOOD_HAPPINESS},
                                                  {1.2, T::MEDIUM_HAPPINESS},
                                                  {0.81, T::MEDIUM_HAPPINESS},
                                                  {0.8, T::BAD_HAPPINESS}};
    for (const auto& [happiness, thought] : cases) {
        StaffData record;
        record.set_current_happiness(happiness);
        EXPECT_EQ(record.generate_happiness_thought(), thought) << happiness;
    }
}

TEST_F(StaffDataTest, TheSaveRecordComesBackAsItWasWritten) {
    StaffData written;
    written.generate_new_staff(STAFF_TYPES::ZOOKEEPER, 30);
    // These values differ from the defaults that from_dict() uses for missing keys (id 0, station
    // -1, salary 800, happiness 1.0), so a key that is not read back shows up as a difference.
    written.id = 4;
    written.station_id = 7;
    written.set_current_salary(1250);
    written.set_current_happiness(0.35);
    const engine::Json record = written.to_dict();
    // Pins the number of saved keys; a field added to or dropped from the record must be changed
    // here too.
    EXPECT_EQ(record.size(), 22u);

    StaffData read;
    ASSERT_TRUE(read.from_dict(record, "test"));
    EXPECT_EQ(read.to_dict(), record);
}

TEST_F(StaffDataTest, MissingKeysTakeTheirDefaults) {
    StaffData read;
    // An empty object is a valid record: each missing key is filled in, by a fixed value or, for
    // gender, name, age and birthday, by one the test can only bound.
    ASSERT_TRUE(read.from_dict(engine::Json::object(), "test"));
    EXPECT_EQ(read.id, 0);
    EXPECT_EQ(read.type, STAFF_TYPES::ZOOKEEPER);
    EXPECT_EQ(read.station_id, -1);
    EXPECT_TRUE(read.gender == GENDERS::MALE || read.gender == GENDERS::FEMALE);
    EXPECT_EQ(read.gender_icon, read.gender);
    EXPECT_FALSE(read.personal_name.empty());
    EXPECT_EQ(read.current_salary(), 800);
    EXPECT_EQ(read.last_salary_payment, 800);
    // The default is a fixed 1200, not the 800 that expected_salary_for(0) gives.
    EXPECT_EQ(read.expected_salary, 1200);
    EXPECT_GE(read.age, 20);
    EXPECT_LE(read.age, 40);
    EXPECT_GE(read.birthday_month, 1);
    EXPECT_LE(read.birthday_month, 12);
    EXPECT_DOUBLE_EQ(read.current_happiness(), 1.0);
    EXPECT_DOUBLE_EQ(read.monthly_learning_rate, 0.05);
    for (double* skill : read.skills()) EXPECT_DOUBLE_EQ(*skill, 1.0);

    // The picture exists for two genders, so a non-binary record without a saved icon gets one of
    // them. The second read, into the same object, must take the icon from the save instead.
    StaffData non_binary;
    ASSERT_TRUE(non_binary.from_dict({{"gender", static_cast<int>(GENDERS::NON_BINARY)}}, "test"));
    EXPECT_TRUE(non_binary.gender_icon == GENDERS::MALE || non_binary.gender_icon == GENDERS::FEMALE);
    ASSERT_TRUE(non_binary.from_dict({{"gender", 4}, {"gender_icon", 1}}, "test"));
    EXPECT_EQ(non_binary.gender_icon, GENDERS::MALE) << "the saved picture gender stays";
}

TEST_F(StaffDataTest, BadValuesTakeTheirDefaultsAndStrangeKindsAreRefused) {
    StaffData read;
    // Bad input is treated in two ways. An unknown gender, an index out of range, a skill that is
    // too low and a skill of the wrong type fall back to the default. Salary and happiness are
    // clamped to their maximum instead, and a fractional month count is cut, so 14.9 reads as 14.
    ASSERT_TRUE(read.from_dict({{"gender", 9},
                                {"hair_color_index", 999},
                                {"skin_color_index", -1},
                                {"skill_energy", 0.05},
                                {"skill_decision", "fast"},
                                {"current_salary", 20000.0},
                                {"current_happiness", 7.5},
                                {"months_of_experience", 14.9}},
                               "test"));
    EXPECT_TRUE(read.gender == GENDERS::MALE || read.gender == GENDERS::FEMALE);
    EXPECT_EQ(read.hair_color_index, 0);
    EXPECT_EQ(read.skin_color_index, 0);
    EXPECT_DOUBLE_EQ(read.skill_energy, 1.0);
    EXPECT_DOUBLE_EQ(read.skill_decision, 1.0);
    EXPECT_EQ(read.current_salary(), StaffData::kMaximumSalary);
    EXPECT_DOUBLE_EQ(read.current_happiness(), StaffData::kMaximumHappiness);
    EXPECT_EQ(read.months_of_experience, 14);

    // An unsupported kind is not replaced by a default: from_dict() returns false, and so it does
    // for JSON that is no object.
    for (int type : {2, 3, 4, 5, 6, 8, -1})
        EXPECT_FALSE(StaffData().from_dict({{"type", type}}, "test")) << type;
    EXPECT_FALSE(StaffData().from_dict(engine::Json::array(), "test"));
}

}  // namespace
}  // namespace zoo

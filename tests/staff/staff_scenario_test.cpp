/*
 * Plays one long game with the staff zoo: two keepers are hired, work, are paid for two months,
 * then one quits over a pay cut and the other is fired at work. Signals record rests and month
 * results while time runs, and the checks follow once it stops. A save is made on the way,
 * together with a snapshot of members and candidates. At the end the first run is destroyed and
 * the save is loaded into a new one, which must match that snapshot and not the later events.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "staff/staff_manager.h"
#include "staff/staff_saved_state.h"
#include "staff/staff_zoo_scene.h"
#include "staff/staff_zookeeper.h"
#include "world/enclosures/enclosure.h"

namespace zoo {
namespace {

using IdRefs::PAYMENT_REMOVE_TYPES;
using IdRefs::STAFF_TYPES;
using States = IdRefs::zookeeper_states;

double spent(PAYMENT_REMOVE_TYPES type) {
    // The lookup gives null while nothing of this type has been paid in the month, which counts as
    // zero.
    const double* paid = finance_manager().current_month_stats().expenditures.find(type);
    return paid ? *paid : 0.0;
}

// Dereferences the result, so it may only be used while that keeper is on the roster; after a
// keeper quits, find_staff() is asked directly.
Staff& keeper_with_id(int id) { return *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, id); }

// The staff zoo, a station south of its path and keepers hired from its popup.
class StaffScenario : public testing::StaffZooScene {
  protected:
    static void hire(int months, StaffStation& station) {
        // A local record that is in no hire list. Its address is good only during the signal, so
        // the manager must copy it before returning.
        StaffData candidate;
        candidate.generate_new_staff(STAFF_TYPES::ZOOKEEPER, months);
        signal_bus().hire_staff.emit(&candidate, &station);
    }
    // Every keeper's state each second: no enclosure is held by two at once.
    void play_and_watch(double seconds) {
        // Time is played in steps of one second so that holders are looked at in between, not just
        // at the end.
        for (double t = 0.0; t < seconds; t += 1.0) {
            run_->play(1.0);
            std::map<const Enclosure*, int> holders;
            for (const auto& [type, members] : staff_manager().staff_list())
                for (const auto& [id, member] : members)
                    if (const Enclosure* held = member->zookeeper()->destination_enclosure()) ++holders[held];
            for (const auto& [enclosure, count] : holders) EXPECT_LE(count, 1) << "never one by two";
        }
    }
};

TEST_F(StaffScenario, KeepersHiredAtAStationWorkTheQueueArePaidAndOneQuits) {
    const double money = finance_manager().current_money();
    StaffStation& station = build_station();
    EXPECT_DOUBLE_EQ(money - finance_manager().current_money(), 2500.0);
    hire(0, station);
    hire(12, station);
    // Hiring pays 200 over the expectation: 800 for a beginner gives 1000, and 900 after one full
    // year gives 1100.
    EXPECT_EQ(keeper_with_id(0).staff_data.current_salary(), 1000);
    EXPECT_EQ(keeper_with_id(1).staff_data.current_salary(), 1100);
    // Any change of state creates an entry, but only RESTING adds 1. The size therefore counts who
    // changed state at all, and the value how often each rested.
    std::map<const Staff*, int> rests;
    std::vector<engine::Connection> watching;
    for (const auto& [type, members] : staff_manager().staff_list())
        for (const auto& [id, member] : members)
            watching.push_back(member->zookeeper()->state_changed.connect(
                [&rests, who = member.get()](States state) { rests[who] += state == States::RESTING; }));

    // Heard after the members: what each month's turn left.
    struct Month {
        double salary, maintenance, happiness_0, happiness_1;
        int experience_0, experience_1;
        std::size_t zookeeper_candidates, social_candidates;
    };
    std::vector<Month> months;
    engine::Connection turned = time_manager().on_pass_month.connect([&] {
        months.push_back({spent(PAYMENT_REMOVE_TYPES::SALARY),
                          spent(PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE),
                          keeper_with_id(0).staff_data.current_happiness(),
                          keeper_with_id(1).staff_data.current_happiness(),
                          keeper_with_id(0).staff_data.months_of_experience,
                          keeper_with_id(1).staff_data.months_of_experience,
                          staff_manager().available_to_hire().at(STAFF_TYPES::ZOOKEEPER).size(),
                          staff_manager().available_to_hire().at(STAFF_TYPES::SOCIAL_MEDIA).size()});
    });
    // A copy taken before the first month, to show later that no month changed the chief.
    const StaffData chief = staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0)->staff_data;

    play_and_watch(200.0);
    const std::string saved_file = run_->save_game();
    // Taken right after saving, before time goes on, so it describes the same moment as the file.
    const std::vector<testing::MemberState> saved_members = testing::member_states();
    const engine::Json saved_candidates = testing::zookeeper_candidates();
    play_and_watch(40.0);
    // Must come before the months passed by hand below: the handler reads keeper 1, who is gone
    // from the roster after the second of them.
    turned.disconnect();
    EXPECT_GT(main_->enclosure_manager.enclosures().front()->feed_instances().size(), 0u);
    for (const auto& [who, count] : rests) EXPECT_EQ(count, 1) << who->staff_data.personal_name;
    EXPECT_EQ(rests.size(), 3u) << "the two keepers and the chief each worked and rested";
    ASSERT_EQ(months.size(), 2u);
    // From 1.4, the first pay counts as a raise to 200 over the expectation: 0.2 + 0.05 gives
    // 1.65. The second month has the same pay, so only 0.05 is added.
    const double happiness[] = {1.65, 1.70};
    for (int month = 1; month <= 2; ++month) {
        SCOPED_TRACE(month);
        const Month& m = months[month - 1];
        // The two salaries, 1000 + 1100; the chief costs nothing.
        EXPECT_DOUBLE_EQ(m.salary, 2100.0);
        EXPECT_DOUBLE_EQ(m.maintenance, 150.0);
        EXPECT_NEAR(m.happiness_0, happiness[month - 1], 1e-9);
        EXPECT_NEAR(m.happiness_1, happiness[month - 1], 1e-9);
        EXPECT_EQ(m.experience_0, month);
        EXPECT_EQ(m.experience_1, 12 + month);
        EXPECT_GE(m.zookeeper_candidates, 1u);
        EXPECT_LE(m.zookeeper_candidates, 3u);
        EXPECT_GE(m.social_candidates, 1u);
        EXPECT_LE(m.social_candidates, 3u);
    }
    EXPECT_EQ(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0)->staff_data.to_dict(),
              chief.to_dict());

    // 44 steps of 25 take away 1100, the whole salary.
    for (int press = 0; press < 44; ++press) {
        StaffData& record = keeper_with_id(1).staff_data;
        record.set_current_salary(record.current_salary() - 25);
    }
    EXPECT_EQ(keeper_with_id(1).staff_data.current_salary(), 0);
    time_manager().on_month_pass();
    EXPECT_EQ(keeper_with_id(1).thoughts().back().id,
              static_cast<int>(IdRefs::STAFF_THOUGHTS::UNHAPPY_WITH_CUT));
    // The cut takes 0.2, and no pay against an expected 900 takes 4 x 0.225 = 0.9, so 1.70 falls
    // to 0.60.
    EXPECT_NEAR(keeper_with_id(1).staff_data.current_happiness(), 0.60, 1e-9);
    std::vector<std::string> notices;
    const engine::Connection noticed = signal_bus().notification.connect(
        [&](const std::string& text, engine::Vec2) { notices.push_back(text); });
    // The pay is unchanged at 0, so there is no further cut, but another 0.9 is lost. 0.60 ends at
    // the floor of 0 and the keeper quits.
    time_manager().on_month_pass();
    EXPECT_EQ(notices.size(), 2u) << "unhappy, then quit";
    EXPECT_EQ(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, 1), nullptr);
    EXPECT_EQ(station.staff(), std::vector<int>{0});

    // Keeper 0 is fired on its way to an enclosure: the chief takes it.
    for (int second = 0; second < 600; ++second) {
        if (keeper_with_id(0).zookeeper()->current_state() == States::GOING_TO_ENCLOSURE) break;
        // Queues the enclosures again each second, so the keeper has work to set out for. The
        // limit of 600 steps keeps a failure from looping forever.
        for (const auto& enclosure : main_->enclosure_manager.enclosures()) enclosure->add_to_work_queue();
        run_->play(1.0);
    }
    // Remembered before the firing, since the keeper's own record of it cannot be asked
    // afterwards.
    const Enclosure* held = keeper_with_id(0).zookeeper()->destination_enclosure();
    ASSERT_NE(held, nullptr);
    keeper_with_id(0).fire_staff();
    const Staff& chief_member = *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0);
    // Firing must release the enclosure, or the chief could never take it. The chief may be busy
    // or resting first, so it gets time.
    for (int second = 0; second < 600 && chief_member.zookeeper()->destination_enclosure() != held; ++second)
        run_->play(1.0);
    EXPECT_EQ(chief_member.zookeeper()->destination_enclosure(), held);
    EXPECT_TRUE(station.staff().empty());

    // The save at 200 s: the same members, idle, and the zookeeper hire list.
    run_.reset();
    // The first run is gone by now, so its stations, members and enclosures must not be used
    // below; only the copies made at the save are left to compare.
    testing::HeadlessRun reload(root_.path());
    reload.enter_saved_game(saved_file);
    EXPECT_EQ(testing::member_states(), saved_members);
    // Three again, the chief and both keepers: quitting and firing came after the save.
    EXPECT_EQ(saved_members.size(), 3u);
    EXPECT_EQ(testing::zookeeper_candidates(), saved_candidates);
    for (const auto& [type, members] : staff_manager().staff_list())
        for (const auto& [id, member] : members)
            EXPECT_EQ(member->zookeeper()->current_state(), States::IDLE);
}

}  // namespace
}  // namespace zoo

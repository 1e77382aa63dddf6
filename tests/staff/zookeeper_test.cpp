#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/finance_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_fixture.h"

namespace zoo {
namespace {

using IdRefs::STAFF_TYPES;
using States = IdRefs::zookeeper_states;

// A 6 x 6 enclosure north of a path along y = 0 (x from -2 to 7), its gate on the path.
class ZookeeperTest : public testing::StaffFixture {
  protected:
    ZookeeperTest() : enclosure(build({0, -6}, {5, -1})) {}

    static double feed_paid() {
        const double* paid =
            finance_manager().current_month_stats().expenditures.find(IdRefs::PAYMENT_REMOVE_TYPES::FEED);
        return paid ? *paid : 0.0;
    }
    // Plays until the keeper is in the state, at most `seconds`.
    bool play_until(const Staff& member, States state, double seconds = 120.0) {
        for (double t = 0.0; t < seconds; t += 0.25) {
            if (keeper(member).current_state() == state) return true;
            play(0.25);
        }
        return keeper(member).current_state() == state;
    }

    Enclosure& enclosure;
};

TEST_F(ZookeeperTest, AKeeperFeedsANewHerdAndLeaves) {
    Staff& member = member_at({-2, 0});
    zebra({2, -3}, 1);
    ASSERT_TRUE(enclosure.is_in_work_queue());
    ASSERT_TRUE(play_until(member, States::GOING_TO_ENCLOSURE, 10.0));
    EXPECT_TRUE(enclosure.assigned_zookeeper());
    ASSERT_TRUE(play_until(member, States::MOVING_TOWARDS_FEED, 60.0));
    EXPECT_TRUE(keeper(member).is_inside_enclosure());
    ASSERT_EQ(enclosure.feed_instances().size(), 1u) << "a starting feed at its first look";
    const AnimalFeed& feed = *enclosure.feed_instances().front();
    const double missing = 10 - feed.meal_count();
    ASSERT_TRUE(play_until(member, States::LEAVING_ENCLOSURE, 60.0));
    EXPECT_EQ(feed.meal_count(), 10);
    EXPECT_DOUBLE_EQ(feed_paid(), feed.feed_cost() * missing * 0.1);
    ASSERT_TRUE(play_until(member, States::IDLE, 60.0));
    play(3.0);
    EXPECT_FALSE(keeper(member).is_inside_enclosure());
    EXPECT_FALSE(enclosure.is_in_work_queue());
}

}  // namespace
}  // namespace zoo

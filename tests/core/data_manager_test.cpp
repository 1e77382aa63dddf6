/*
 * Checks the capped modifier list of the data manager: batches append at the back, the oldest
 * entries fall off the front, and each batch raises one change signal.
 */
#include <deque>
#include <numeric>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using DataManagerTest = testing::GameFixture;

TEST_F(DataManagerTest, AddingABatchKeepsTheNewest101AndAnnouncesIt) {
    int announced = 0;
    engine::Connection counted = data_manager().reviews_changed.connect([&] { ++announced; });
    std::vector<int> first(100);
    std::iota(first.begin(), first.end(), 0);
    data_manager().add_peep_group_modifiers(first);
    EXPECT_EQ(data_manager().modifier_list().size(), 100u);

    // 100 + 3 = 103 entries against a cap of 101 drop the two oldest, 0 and 1, so the front
    // becomes 2.
    data_manager().add_peep_group_modifiers({100, 101, 102});

    const std::deque<int>& list = data_manager().modifier_list();
    ASSERT_EQ(list.size(), DataManager::kMaxModifiers);
    EXPECT_EQ(list.front(), 2);
    EXPECT_EQ(list.back(), 102);
    EXPECT_EQ(announced, 2);
}

TEST_F(DataManagerTest, LeavingTheGameSceneEmptiesTheList) {
    data_manager().add_peep_group_modifiers({7, 8});
    signal_bus().exiting_game_scene.emit();
    EXPECT_TRUE(data_manager().modifier_list().empty());
}

}  // namespace
}  // namespace zoo

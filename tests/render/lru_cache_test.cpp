/*
 * Tests a cache with a byte budget in which adding and evicting are separate steps: add() may
 * overshoot, and keep_to_budget() then drops the least recently used entries, passing each value
 * to a callback. Entries used since the last begin_frame() are exempt, so the order of these calls
 * decides what goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/lru_cache.h"

namespace zoo {
namespace {

// Entries of ten bytes each under a budget of thirty.
struct Fixture {
    LruCache<int, std::string> cache{30};
    std::vector<std::string> dropped;

    void add(int key) {
        cache.add(key, std::to_string(key), 10);
        cache.keep_to_budget([&](const std::string& value) { dropped.push_back(value); });
    }
};

TEST(LruCacheTest, TheLeastRecentlyUsedGoFirstWhenTheBudgetIsOutgrown) {
    Fixture f;
    for (const int key : {1, 2, 3}) {
        f.cache.begin_frame();
        f.add(key);
    }
    EXPECT_TRUE(f.dropped.empty());
    f.cache.begin_frame();
    ASSERT_NE(f.cache.find(1), nullptr);  // 2 is now the least recently used
    // This makes 40 bytes and drops 2; adding 5 in the next frame makes 40 again and drops 3,
    // leaving 1, 4 and 5.
    f.add(4);
    f.cache.begin_frame();
    f.add(5);
    EXPECT_EQ(f.dropped, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(f.cache.find(2), nullptr);
    EXPECT_EQ(*f.cache.find(1), "1");
    EXPECT_EQ(f.cache.bytes(), 30u);
}

TEST(LruCacheTest, EntriesUsedInTheFrameStayWhateverTheBudget) {
    Fixture f;
    f.cache.begin_frame();
    for (const int key : {1, 2, 3, 4, 5}) f.add(key);
    EXPECT_TRUE(f.dropped.empty());
    EXPECT_EQ(f.cache.bytes(), 50u);
    f.cache.begin_frame();
    f.cache.find(4);
    // 60 bytes are now held, so 1, 2 and 3 go; 4 was used in this frame and 5 fits the budget.
    f.add(6);
    EXPECT_EQ(f.dropped, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(f.cache.size(), 3u);
    EXPECT_NE(f.cache.find(5), nullptr);
}

TEST(LruCacheTest, ErasingDropsTheValueAndItsBytes) {
    Fixture f;
    f.add(1);
    f.add(2);
    f.cache.erase(1, [&](const std::string& value) { f.dropped.push_back(value); });
    // Key 7 was never added, so the callback must not run and the byte count must not change.
    f.cache.erase(7, [&](const std::string& value) { f.dropped.push_back(value); });
    EXPECT_EQ(f.dropped, std::vector<std::string>{"1"});
    EXPECT_EQ(f.cache.bytes(), 10u);
    EXPECT_EQ(f.cache.find(1), nullptr);
}

}  // namespace
}  // namespace zoo

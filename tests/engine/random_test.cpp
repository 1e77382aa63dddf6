/*
 * Pins down the engine's random generator: its exact output for one seed, the bounds and spread of
 * its draws, and what its helpers return for empty or unusable input. Apart from the comparison of
 * two unseeded generators, the tests use fixed seeds, so their counts come out the same on each
 * run and the tolerances can't fail by chance.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <vector>

using engine::Random;

TEST(Random, ASeedGivesTheSameSequenceOnEveryRun) {
    // xoshiro256** seeded through splitmix64: pinned so that saved replays stay valid.
    Random random(42);
    EXPECT_EQ(random.next_u64(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(random.next_u64(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(random.next_u64(), 0xae17533239e499a1ULL);

    // Seeds 7 and 8 show that neighbouring seeds still part ways, and `b` that two instances share
    // no state although their draws are interleaved.
    Random a(7), b(7), other(8);
    std::vector<int> first, second, third;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.randi_range(0, 1000));
        second.push_back(b.randi_range(0, 1000));
        third.push_back(other.randi_range(0, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    // Reseeding has to discard the 100 draws already made, so the next value is the first of the
    // sequence again.
    a.seed(7);
    EXPECT_EQ(a.randi_range(0, 1000), first.front());
}

TEST(Random, UnseededGeneratorsDiffer) {
    Random a, b;
    EXPECT_NE(a.next_u64(), b.next_u64());
}

TEST(Random, RandiRangeIncludesBothBoundsInEitherOrder) {
    struct Case {
        int lo, hi;
    };
    // Covers swapped bounds, a negative range, a single value and both ends of int, where going
    // one past a bound would overflow.
    for (const Case c : {Case{1, 6}, Case{6, 1}, Case{-3, -1}, Case{5, 5}, Case{INT_MIN, INT_MIN + 1},
                         Case{INT_MAX - 1, INT_MAX}}) {
        Random random(1);
        std::set<int> seen;
        // 200 draws over at most six values make a gap practically impossible: one given face of
        // 1..6 is absent with probability (5/6)^200, about 1e-16.
        for (int i = 0; i < 200; ++i) seen.insert(random.randi_range(c.lo, c.hi));
        const int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        EXPECT_EQ(*seen.begin(), lo) << c.lo << ".." << c.hi;
        EXPECT_EQ(*seen.rbegin(), hi) << c.lo << ".." << c.hi;
        // With the smallest and largest value checked above, this size rules out gaps between
        // them; for 6 and 1 it is 6 - 1 + 1 = 6.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1)) << c.lo << ".." << c.hi;
    }
    Random random(2);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.randi_range(INT_MIN, INT_MAX);  // the full range must not overflow
        EXPECT_GE(value, INT_MIN);
    }
}

TEST(Random, DrawsAreEvenlySpread) {
    Random random(3);
    constexpr int draws = 60000;
    std::array<int, 3> below_three{};
    std::array<int, 6> die{};
    for (int i = 0; i < draws; ++i) {
        ++below_three[random.below(3)];
        ++die[random.randi_range(1, 6) - 1];
    }
    // Expects 20000 per bucket here and 10000 per face below, each within 600. The standard
    // deviations are about 115 and 91, so the margin is over five of them.
    for (int count : below_three) EXPECT_NEAR(count, draws / 3, draws / 100);
    for (int count : die) EXPECT_NEAR(count, draws / 6, draws / 100);
    // A bound of 0 leaves no value below it; the answer is 0, the same as for a bound of 1.
    EXPECT_EQ(random.below(0), 0u);
    EXPECT_EQ(random.below(1), 0u);
}

TEST(Random, RealsStayInTheirHalfOpenRange) {
    Random random(4);
    // Both extremes start at the opposite end of the range, so the first draw replaces them.
    double lowest = 1.0, highest = 0.0, sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double f = random.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
        sum += f;
        const double g = random.randf_range(-2.5, 4.0);
        ASSERT_GE(g, -2.5);
        ASSERT_LT(g, 4.0);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, ChanceHonoursItsProbability) {
    Random random(5);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) {
        EXPECT_FALSE(random.chance(0.0));
        EXPECT_FALSE(random.chance(-1.0));
        // NaN compares false with every number, so it needs its own check: it counts as no chance
        // at all.
        EXPECT_FALSE(random.chance(NAN));
        EXPECT_TRUE(random.chance(1.0));
        hits += random.chance(0.25) ? 1 : 0;
    }
    EXPECT_NEAR(hits, 2500, 150);
}

TEST(Random, PickReturnsAnElementOrNullWhenEmpty) {
    Random random(6);
    std::vector<int> items{10, 20, 30};
    std::set<int*> picked;
    // The set gathers addresses, not values, so the comparison below also shows that pick points
    // at the elements themselves.
    for (int i = 0; i < 100; ++i) picked.insert(random.pick(items));
    EXPECT_EQ(picked, (std::set<int*>{&items[0], &items[1], &items[2]}));

    *random.pick(std::span(items).subspan(1, 1)) = 99;  // a pointer into the caller's own storage
    EXPECT_EQ(items[1], 99);

    const std::vector<int> none;
    EXPECT_EQ(random.pick(none), nullptr);
}

TEST(Random, WeightedIndexFollowsTheWeights) {
    Random random(7);
    // Only 1.0 and 3.0 are usable. They add up to 4, so index 0 expects a quarter of the 40000
    // draws and index 2 three quarters.
    const std::vector<double> weights{1.0, 0.0, 3.0, -5.0, NAN, INFINITY};
    std::map<std::size_t, int> counts;
    for (int i = 0; i < 40000; ++i) ++counts[*random.weighted_index(weights)];
    // The size has to be checked before counts[0] and counts[2] are read, because operator[]
    // inserts a missing key.
    EXPECT_EQ(counts.size(), 2u) << "zero, negative and non-finite weights are never chosen";
    EXPECT_NEAR(counts[0], 10000, 400);
    EXPECT_NEAR(counts[2], 30000, 400);

    for (const std::vector<double>& unusable : {std::vector<double>{}, {0.0, 0.0}, {-1.0, NAN}}) {
        EXPECT_EQ(random.weighted_index(unusable), std::nullopt);
    }
}

TEST(Random, ShuffleReachesEveryOrderAndRepeatsWithTheSeed) {
    Random random(8);
    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders, so each is expected about 100 times in 600 shuffles.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> items{1, 2, 3};
        random.shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> ordered(50);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector<int> a = ordered, b = ordered;
    // Equal seeds must give equal shuffles whether the list is passed as a vector or as a span
    // over one.
    Random first(9), second(9);
    first.shuffle(a);
    second.shuffle(std::span(b));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, ordered);
    std::ranges::sort(a);
    EXPECT_EQ(a, ordered) << "a shuffle keeps every element";

    // With one item or none there is nothing to swap; an index counted down from size - 1 would
    // wrap around for the empty list.
    std::vector<int> one{1}, empty;
    random.shuffle(one);
    random.shuffle(empty);
    EXPECT_EQ(one, std::vector<int>{1});
}

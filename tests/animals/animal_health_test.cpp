/*
 * Checks how health falls and recovers tick by tick, when hunger is announced and when death is
 * drawn, and how a herd's size becomes a companionship ratio. The fixture keeps one seeded
 * generator, the health part that draws from it, and two slots that record deaths and count hunger
 * notices. Tests feed that part through tick or set a starting point with restore, while the table
 * test builds a new part for each row. A death signal alone does not end the part: it goes on
 * computing until mark_dead is called.
 */
#include "animals/animal_health.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"

namespace zoo {
namespace {

using IdRefs::CAUSE_OF_DEATH;

constexpr std::uint64_t kSeed = 16;

// The defaults describe a fed animal in a complete herd and a perfect habitat, so an empty Tick is
// a tick of recovery.
struct Tick {
    bool hungry = false;
    double ratio = 1.0;
    double happiness = 1.0;
};

class AnimalHealthTest : public ::testing::Test {
  protected:
    void tick(const Tick& t, int times = 1) {
        for (int i = 0; i < times; ++i) health.calculate_health(t.hungry, t.ratio, t.happiness);
    }

    // Must stay above health, which is constructed from it; members are initialised in the order
    // of their declaration.
    engine::Random random{kSeed};
    AnimalHealth health{random};
    std::vector<CAUSE_OF_DEATH> deaths;
    int notices = 0;
    engine::Connection died = health.animal_died.connect([this](CAUSE_OF_DEATH c) { deaths.push_back(c); });
    engine::Connection noticed = health.hunger_noticed.connect([this] { ++notices; });
};

TEST_F(AnimalHealthTest, OneTickFromAKnownState) {
    struct Case {
        std::string what;
        double health, companionship_damage, habitat_damage;
        Tick tick;
        double expected_health, expected_companionship_damage, expected_habitat_damage;
    };
    // Loneliness costs 0.005 times the missing share of the herd: at a ratio of 0.25 that is 0.005
    // * 0.75 = 0.00375. A habitat below 0.7 costs 0.001 times what it lacks to 1, so 0.69 gives
    // 0.00031. A recovery tick adds 0.1, a hungry one takes 0.25.
    const std::vector<Case> cases{
        {"hungry", 1.0, 0.0, 0.0, {true}, 0.75, 0.0, 0.0},
        {"alone where a herd of four belongs", 1.0, 0.0, 0.0, {false, 0.25}, 0.99625, 0.00375, 0.0},
        {"loneliness near its cap takes only the rest", 0.7, 0.399, 0.0, {false, 0.0}, 0.699, 0.4, 0.0},
        {"loneliness at its cap takes nothing and stops recovery",
         0.6,
         0.4,
         0.0,
         {false, 0.5},
         0.6,
         0.4,
         0.0},
        {"a complete herd forgets the loneliness, the loss stays",
         0.6,
         0.4,
         0.0,
         {false, 1.0},
         0.7,
         0.0,
         0.0},
        {"a herd larger than needed counts as complete", 0.6, 0.4, 0.0, {false, 3.0}, 0.7, 0.0, 0.0},
        {"a habitat of 0", 1.0, 0.0, 0.0, {false, 1.0, 0.0}, 0.999, 0.0, 0.001},
        {"a habitat just below 0.7", 1.0, 0.0, 0.0, {false, 1.0, 0.69}, 0.99969, 0.0, 0.00031},
        {"a habitat of 0.7 forgets its damage", 0.8, 0.0, 0.2, {false, 1.0, 0.7}, 0.9, 0.0, 0.0},
        {"habitat damage at its cap", 0.55, 0.0, 0.45, {false, 1.0, 0.2}, 0.55, 0.0, 0.45},
        {"both harms in one tick", 1.0, 0.0, 0.0, {false, 0.0, 0.0}, 0.994, 0.005, 0.001},
        {"recovery stops at full health", 0.95, 0.0, 0.0, {}, 1.0, 0.0, 0.0},
        {"hunger takes health down to 0, not below", 0.1, 0.0, 0.0, {true}, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // A new generator and part for each row, so no row inherits draws or damage from the one
        // before.
        engine::Random random_for_case{kSeed};
        AnimalHealth part{random_for_case};
        part.restore(c.health, c.companionship_damage, c.habitat_damage);
        part.calculate_health(c.tick.hungry, c.tick.ratio, c.tick.happiness);
        EXPECT_NEAR(part.total_health(), c.expected_health, 1e-12) << c.what;
        EXPECT_NEAR(part.damage_from_companionship(), c.expected_companionship_damage, 1e-12) << c.what;
        EXPECT_NEAR(part.damage_from_habitat(), c.expected_habitat_damage, 1e-12) << c.what;
    }
}

TEST_F(AnimalHealthTest, ALoneAnimalLosesNoMoreThanTheLonelinessCapAndNeverRecovers) {
    // 106 ticks take 0.3975, just short of the cap of 0.4. The next tick can take only the
    // remaining 0.0025, after which health stays at 0.6.
    tick({false, 0.25}, 106);
    EXPECT_NEAR(health.total_health(), 1.0 - 106 * 0.00375, 1e-9);
    tick({false, 0.25}, 500);
    EXPECT_NEAR(health.total_health(), 0.6, 1e-9);
    EXPECT_NEAR(health.damage_from_companionship(), 0.4, 1e-12);
}

TEST_F(AnimalHealthTest, TheHungerNoticeComesOncePerEpisode) {
    tick({true}, 2);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(health.has_emitted_is_hungry());
    tick({false, 0.5});  // fed but lonely: no recovery, the episode goes on
    tick({true});
    EXPECT_EQ(notices, 1);
    tick({});  // a tick of recovery ends it
    EXPECT_FALSE(health.has_emitted_is_hungry());
    tick({true});
    EXPECT_EQ(notices, 2);
}

TEST_F(AnimalHealthTest, TheDeathChanceIsATenthAtHealthPointThree) {
    health.restore(0.3, AnimalHealth::maximum_damage_from_companionship, 0.0);  // held there by the cap
    constexpr int kTicks = 20000;
    tick({false, 0.0}, kTicks);  // the animal refuses every death: the part rolls on
    EXPECT_EQ(health.total_health(), 0.3);
    // With 20000 draws at 0.1 the standard deviation is about 0.002, so the tolerance of 0.008 is
    // nearly four of them.
    EXPECT_NEAR(static_cast<double>(deaths.size()) / kTicks, 0.1, 0.008);
    EXPECT_EQ(std::count(deaths.begin(), deaths.end(), CAUSE_OF_DEATH::LOW_HEALTH),
              static_cast<std::ptrdiff_t>(deaths.size()));
}

TEST_F(AnimalHealthTest, FromPointSixUpNothingIsDrawn) {
    health.restore(0.6, AnimalHealth::maximum_damage_from_companionship, 0.0);
    tick({false, 0.0}, 100);
    engine::Random untouched{kSeed};
    // Equal next values from two generators of the same seed show that the 100 ticks took no draw
    // at all.
    EXPECT_EQ(random.next_u64(), untouched.next_u64());
    EXPECT_TRUE(deaths.empty());
}

TEST_F(AnimalHealthTest, AHungryAnimalDiesOfHungerAndADeadPartComputesNothingMore) {
    // One hungry tick takes exactly 0.25, so health is 0 from the first tick on.
    health.restore(0.25, 0.0, 0.0);
    std::optional<CAUSE_OF_DEATH> cause;
    // Marking the part dead inside the slot is what an animal that accepts its death does; the
    // fixture's own slot still records the same signal.
    const engine::Connection dies = health.animal_died.connect([&](CAUSE_OF_DEATH c) {
        cause = c;
        health.mark_dead();
    });
    for (int i = 0; i < 200 && !cause; ++i) tick({true});  // at 0 health the chance is 0.2
    ASSERT_EQ(cause, CAUSE_OF_DEATH::HUNGER);

    const double at_death = health.total_health();
    tick({true}, 10);
    // A second cause after death must raise no signal, so the recorded deaths stay at one.
    health.die(CAUSE_OF_DEATH::OLD_AGE);
    EXPECT_EQ(health.total_health(), at_death);
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(AnimalHealthTest, SavedValuesAreBroughtIntoTheirRanges) {
    // Each value leaves its range on a different side: health above 1, loneliness below 0, habitat
    // damage above its cap.
    health.restore(1.7, -0.2, 0.9);
    EXPECT_EQ(health.total_health(), 1.0);
    EXPECT_EQ(health.damage_from_companionship(), 0.0);
    EXPECT_EQ(health.damage_from_habitat(), AnimalHealth::maximum_damage_from_habitat);
}

TEST(CompanionshipRatioTest, TheHerdIsCompleteAtTheSpeciesMinimum) {
    struct Case {
        int animals, minimum_herd;
        double ratio;
    };
    // Surplus animals do not lift the ratio above 1, and a minimum of 0 or less counts as
    // complete, even with no animals, so nothing is divided by zero.
    for (const Case c : {Case{1, 3, 1.0 / 3}, Case{3, 3, 1.0}, Case{5, 3, 1.0}, Case{1, 0, 1.0},
                         Case{0, 0, 1.0}, Case{1, -2, 1.0}}) {
        EXPECT_DOUBLE_EQ(companionship_ratio(c.animals, c.minimum_herd), c.ratio)
            << c.animals << " of " << c.minimum_herd;
    }
}

}  // namespace
}  // namespace zoo

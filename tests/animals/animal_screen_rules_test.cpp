/*
 * Checks the rules that pick the texts of the animal screen: the zookeeper's tip, the health
 * report and the mate status. All three work by precedence, so the first rule that matches hides
 * the later ones, and many rows make several rules true at once to fix their order. The tips and
 * mate status come from plain values, while the health report reads a real health part that is
 * first brought into the wanted state.
 */
#include "animals/animal_screen_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "animals/animal_health.h"
#include "engine/random.h"

namespace zoo {
namespace {

using LEVELS = Helpers::LEVELS;

// Leaves too_much_vegetation at its default, so a row that wants it sets it itself.
HabitatBars all_at(double value) {
    return {.habitat_happiness = value,
            .terrain_satisfaction = value,
            .vegetation_density_satisfaction = value,
            .vegetation_type_satisfaction = value,
            .shelter_satisfaction = value,
            .water_satisfaction = value,
            .favorite_tree_satisfaction = value,
            .minimum_size_satisfaction = value,
            .density_satisfaction = value};
}

TEST(ZookeeperTip, FirstLowCriterionWhileTheHabitatIsNotPerfect) {
    struct Case {
        std::string what;
        HabitatBars bars;
        TipFacts facts;
        // Empty when no rule applies, which is different from the happy tip of a perfect habitat.
        std::optional<std::string_view> tip;
    };
    // Starts from 0.95, which is neither perfect nor low, so only the bars that the change touches
    // can bring up a tip.
    const auto with = [](auto change) {
        HabitatBars bars = all_at(0.95);
        change(bars);
        return bars;
    };
    const Case cases[] = {
        {"perfect", all_at(1.0), {}, "UI_ANIMAL_TIP_HAPPY"},
        {"perfect with low criteria gives no rule",
         with([](HabitatBars& b) {
             // Overall happiness of 1 is tested first and hides the low terrain.
             b.habitat_happiness = 1.0;
             b.terrain_satisfaction = 0.1;
         }),
         {},
         "UI_ANIMAL_TIP_HAPPY"},
        {"good but not perfect, nothing below 0.9", all_at(0.95), {}, std::nullopt},
        {"size before all", all_at(0.5), {}, "UI_ANIMAL_TIP_MINIMUM_SIZE"},
        {"0.9 is not low", with([](HabitatBars& b) { b.minimum_size_satisfaction = 0.9; }), {}, std::nullopt},
        {"density before terrain",
         with([](HabitatBars& b) {
             // Both bars are equally low, so it is the order of the rules, not the lower value,
             // that decides for density.
             b.density_satisfaction = 0.2;
             b.terrain_satisfaction = 0.2;
         }),
         {},
         "UI_ANIMAL_TIP_DENSITY"},
        {"terrain", with([](HabitatBars& b) { b.terrain_satisfaction = 0.89; }), {}, "UI_ANIMAL_TIP_TERRAIN"},
        {"too little vegetation",
         with([](HabitatBars& b) { b.vegetation_density_satisfaction = 0.3; }),
         {},
         "UI_ANIMAL_TIP_VEGETATION_DENSITY_LOW"},
        {"too much vegetation",
         with([](HabitatBars& b) {
             // The satisfaction is the same 0.3 as in the row above; the flag alone turns the tip
             // from too little to too much.
             b.vegetation_density_satisfaction = 0.3;
             b.too_much_vegetation = true;
         }),
         {},
         "UI_ANIMAL_TIP_VEGETATION_DENSITY_HIGH"},
        {"vegetation type",
         with([](HabitatBars& b) { b.vegetation_type_satisfaction = 0.0; }),
         {},
         "UI_ANIMAL_TIP_VEGETATION_TYPE"},
        {"favourite tree locked",
         with([](HabitatBars& b) { b.favorite_tree_satisfaction = 0.0; }),
         {},
         "UI_ANIMAL_TIP_UNLOCK_FAVORITE_TREE"},
        {"favourite tree unlocked",
         with([](HabitatBars& b) { b.favorite_tree_satisfaction = 0.0; }),
         {.favorite_tree_unlocked = true},
         "UI_ANIMAL_TIP_ADD_FAVORITE_TREES"},
        {"water for a species that needs it",
         with([](HabitatBars& b) { b.water_satisfaction = 0.0; }),
         {.needs_water = true},
         "UI_ANIMAL_TIP_WATER"},
        {"never water for one that does not",
         with([](HabitatBars& b) { b.water_satisfaction = 0.0; }),
         {},
         std::nullopt},
        {"never a shelter tip", with([](HabitatBars& b) { b.shelter_satisfaction = 0.0; }), {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(zookeeper_tip(c.bars, c.facts), c.tip) << c.what;
}

TEST(HealthReport, SmileyAndTextByHealthAndCause) {
    struct Case {
        std::string what;
        double health, companionship, habitat;
        bool starving;
        LEVELS smile;
        std::string_view text;
    };
    // The smiley is good from 0.9 and average from 0.4, so 0.39 is bad. The text has its own
    // limit: at exactly 0.9 the smiley is good but the cause is already named. Equal damage of 0.2
    // each names companionship, hunger goes before both, and low health without any damage gives
    // the unknown text.
    const Case cases[] = {
        {"good", 0.95, 0.0, 0.0, false, LEVELS::GOOD, "UI_ANIMAL_HEALTH_GOOD"},
        {"exactly 0.9: good smiley with a tip", 0.9, 0.1, 0.0, false, LEVELS::GOOD,
         "UI_ANIMAL_HEALTH_COMPANIONSHIP"},
        {"average", 0.5, 0.0, 0.2, false, LEVELS::AVERAGE, "UI_ANIMAL_HEALTH_HABITAT"},
        {"0.4 is average", 0.4, 0.0, 0.0, false, LEVELS::AVERAGE, "UI_ANIMAL_HEALTH_UNKNOWN"},
        {"bad", 0.39, 0.2, 0.2, false, LEVELS::BAD, "UI_ANIMAL_HEALTH_COMPANIONSHIP"},
        {"starving comes first", 0.5, 0.2, 0.2, true, LEVELS::AVERAGE, "UI_ANIMAL_HEALTH_HUNGER"},
    };
    for (const Case& c : cases) {
        engine::Random random{7};
        AnimalHealth health{random};
        // A hungry tick is what makes the part count as starving, and restore keeps that while
        // setting the numbers. The order matters: ticking after restore would take 0.25 more,
        // turning 0.5 into 0.25 and the average smiley into a bad one.
        if (c.starving) health.calculate_health(true, 1.0, 1.0);
        health.restore(c.health, c.companionship, c.habitat);
        const HealthReport report = health_report(health);
        EXPECT_EQ(report.smile, c.smile) << c.what;
        EXPECT_EQ(report.text, c.text) << c.what;
        // Every text but the good one is a tip, the unknown cause included.
        EXPECT_EQ(report.is_tip, c.text != "UI_ANIMAL_HEALTH_GOOD") << c.what;
    }
}

TEST(MateStatus, FirstMatchOfInfantLookingAndPregnant) {
    struct Case {
        bool infant, looking, pregnant, egg_layer;
        std::string_view key;
    };
    // Each row drops the condition that won the row before. Laying eggs only changes the wording
    // of a pregnancy; by itself, as in the last row, it gives an empty key.
    const Case cases[] = {
        {true, true, true, false, "UI_ANIMAL_INFANT"},
        {false, true, true, true, "UI_ANIMAL_WANTS_TO_MATE"},
        {false, false, true, true, "UI_ANIMAL_EGG_LAYER"},
        {false, false, true, false, "UI_ANIMAL_PREGNANT"},
        {false, false, false, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mate_status_key(c.infant, c.looking, c.pregnant, c.egg_layer), c.key) << c.key;
}

}  // namespace
}  // namespace zoo

/*
 * Checks how an enclosure's statistics and a species' preferences become satisfactions from 0 to
 * 1, and how the calculator turns these into one happiness value and its signals. The tests start
 * from a species and a meadow that match perfectly, then change a few values, so a lower result
 * can be traced to that change. The first half calls judge_habitat() directly, which keeps no
 * state between calls. The second half goes through AnimalHabitatCalculator, where the previous
 * happiness matters, because the smile signals depend on the change since the last update.
 */
#include "animals/habitat_calculator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/content/records/animal_resource.h"
#include "core/signal_bus.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::BIOMES;
using IdRefs::TERRAIN_TYPES;
using IdRefs::TREE_SPECIES;

int terrain(TERRAIN_TYPES type) { return static_cast<int>(type); }

// A grassland species that needs neither shelter nor water, and an enclosure that meets all it asks.
animal_resource grassland_species() {
    animal_resource species;
    species.terrain_preference.set(TERRAIN_TYPES::GRASS, 50.0);
    species.terrain_dislike = {TERRAIN_TYPES::SAND};
    species.minimum_vegetation_coverage = 0.2;
    species.maximum_vegetation_coverage = 0.6;
    species.biome = BIOMES::TEMPERATE;
    species.favorite_tree = TREE_SPECIES::RED_OAK;
    species.minimum_habitat_size = 20;
    species.minimum_cells_per_animal = 5;
    species.minimum_shelter_level = 2;
    return species;
}

// Meets each preference of grassland_species(), some of them exactly. The 40 cells are just what
// four animals need: 20 for the minimum size plus 4 times 5. One cell fewer or one animal more
// therefore lowers the density, while the minimum size still has 20 cells to spare.
HabitatStatistics ideal_meadow() {
    HabitatStatistics statistics;
    statistics.terrain_coverage = {{terrain(TERRAIN_TYPES::GRASS), 100.0}};
    statistics.vegetation_coverage = 0.4;
    statistics.enclosure_trees = {4, {{TREE_SPECIES::RED_OAK, 4}}, {{BIOMES::TEMPERATE, 4}}};
    statistics.water_availability = true;
    statistics.highest_shelter_level = 2;
    statistics.cell_count = 40;
    statistics.animal_count = 4;
    return statistics;
}

using Change = std::function<void(HabitatStatistics&, animal_resource&)>;

// The criterion is a pointer to a double member, so one loop can check any of the six criteria
// that are judged for all species. Shelter and water may have no value at all and are tested on
// their own further down.
struct CriterionCase {
    std::string what;
    Change change;
    double HabitatJudgement::*criterion;
    double expected;
};

TEST(HabitatJudgementTest, EachCriterionFollowsTheStatisticsAndThePreferences) {
    using J = HabitatJudgement;
    // Terrain: 25 of the wanted 50 percent grass gives 0.5, and 10 percent of disliked sand takes
    // off 0.1, leaving 0.4. With two preferred terrains, 90 percent grass counts as 1 and no more,
    // 10 of 20 percent dirt as 0.5, and the mean is 0.75. Vegetation density loses twice the
    // distance to the nearer bound, so 0.8 against a maximum of 0.6 gives 0.6. Crowding costs 0.05
    // for each missing cell: six animals need 20 + 30 = 50 cells, 40 are there, and 0.5 remains.
    // Results stop at 0.
    const std::vector<CriterionCase> cases{
        {"a preferred terrain short of its share, a disliked one present",
         [](auto& s, auto&) {
             s.terrain_coverage = {{terrain(TERRAIN_TYPES::GRASS), 25.0},
                                   {terrain(TERRAIN_TYPES::SAND), 10.0}};
         },
         &J::terrain_satisfaction, 0.4},
        {"two preferred terrains weigh the same",
         [](auto& s, auto& a) {
             a.terrain_preference.set(TERRAIN_TYPES::DIRT, 20.0);
             s.terrain_coverage = {{terrain(TERRAIN_TYPES::GRASS), 90.0},
                                   {terrain(TERRAIN_TYPES::DIRT), 10.0}};
         },
         &J::terrain_satisfaction, 0.75},
        {"a required share of 0 is met without the terrain",
         [](auto& s, auto& a) {
             a.terrain_preference.set(TERRAIN_TYPES::DIRT, 0.0);
             s.terrain_coverage = {{terrain(TERRAIN_TYPES::GRASS), 50.0}};
         },
         &J::terrain_satisfaction, 1.0},
        {"disliked terrain beyond the preferred one's worth",
         [](auto& s, auto&) {
             s.terrain_coverage = {{terrain(TERRAIN_TYPES::SAND), 100.0}};
         },
         &J::terrain_satisfaction, 0.0},
        {"no preferred terrain at all", [](auto&, auto& a) { a.terrain_preference = {}; },
         &J::terrain_satisfaction, 0.0},
        {"coverage 0.1 below the minimum", [](auto& s, auto&) { s.vegetation_coverage = 0.1; },
         &J::vegetation_density_satisfaction, 0.8},
        {"coverage 0.5 below the minimum",
         [](auto& s, auto& a) {
             a.minimum_vegetation_coverage = 0.5;
             s.vegetation_coverage = 0.0;
         },
         &J::vegetation_density_satisfaction, 0.0},
        {"coverage 0.2 above the maximum", [](auto& s, auto&) { s.vegetation_coverage = 0.8; },
         &J::vegetation_density_satisfaction, 0.6},
        {"coverage on the bounds", [](auto& s, auto&) { s.vegetation_coverage = 0.6; },
         &J::vegetation_density_satisfaction, 1.0},
        {"a quarter of the trees of the biome",
         [](auto& s, auto&) {
             s.enclosure_trees = {4, {}, {{BIOMES::TEMPERATE, 1}, {BIOMES::ARID, 3}}};
         },
         &J::vegetation_type_satisfaction, 0.65},
        {"no tree of the biome",
         [](auto& s, auto&) {
             s.enclosure_trees = {4, {}, {{BIOMES::ARID, 4}}};
         },
         &J::vegetation_type_satisfaction, 0.0},
        {"one favourite tree of ten",
         [](auto& s, auto&) {
             s.enclosure_trees = {10, {{TREE_SPECIES::RED_OAK, 1}}, {}};
         },
         &J::favorite_tree_satisfaction, 0.85},
        {"no favourite tree", [](auto& s, auto&) { s.enclosure_trees = {}; }, &J::favorite_tree_satisfaction,
         0.0},
        {"one cell short of the minimum size", [](auto& s, auto&) { s.cell_count = 19; },
         &J::minimum_size_satisfaction, 0.0},
        {"exactly the minimum size", [](auto& s, auto&) { s.cell_count = 20; }, &J::minimum_size_satisfaction,
         1.0},
        {"10 cells short of the area four animals need", [](auto& s, auto&) { s.cell_count = 30; },
         &J::density_satisfaction, 0.5},
        {"20 cells short", [](auto& s, auto&) { s.cell_count = 20; }, &J::density_satisfaction, 0.0},
        {"six animals need 10 cells more", [](auto& s, auto&) { s.animal_count = 6; },
         &J::density_satisfaction, 0.5},
    };
    for (const CriterionCase& c : cases) {
        // Both start values are made anew for each case, so a change cannot leak into the next
        // one.
        HabitatStatistics statistics = ideal_meadow();
        animal_resource species = grassland_species();
        c.change(statistics, species);
        // The tolerance absorbs rounding in results such as 0.5 - 0.1, which binary fractions
        // cannot hold exactly.
        EXPECT_NEAR(judge_habitat(statistics, species).*c.criterion, c.expected, 1e-9) << c.what;
    }
}

// The density satisfaction falls on both sides of the range, so this flag is what tells the two
// causes apart. The maximum itself, 0.6, is still allowed.
TEST(HabitatJudgementTest, TooMuchVegetationIsToldFromTooLittle) {
    struct Case {
        double coverage;
        bool too_much;
    };
    for (const Case c : {Case{0.1, false}, Case{0.4, false}, Case{0.6, false}, Case{0.61, true}}) {
        HabitatStatistics statistics = ideal_meadow();
        statistics.vegetation_coverage = c.coverage;
        EXPECT_EQ(judge_habitat(statistics, grassland_species()).too_much_vegetation, c.too_much)
            << c.coverage;
    }
}

// A need the species does not have leaves its optional empty and adds nothing to the count. That
// differs from an unmet need, which counts as a criterion with satisfaction 0 and so pulls the
// mean down: 6 of 8 here when both are needed, against 6 of 6 when neither is.
TEST(HabitatJudgementTest, ShelterAndWaterAreJudgedOnlyForASpeciesThatNeedsThem) {
    struct Case {
        bool needs_shelter;
        bool needs_water;
        int criteria;
    };
    for (const Case c :
         {Case{false, false, 6}, Case{true, false, 7}, Case{false, true, 7}, Case{true, true, 8}}) {
        animal_resource species = grassland_species();
        species.needs_shelter = c.needs_shelter;
        species.needs_water = c.needs_water;
        HabitatStatistics statistics = ideal_meadow();
        statistics.water_availability = false;
        statistics.highest_shelter_level = 1;  // below the species' minimum

        const HabitatJudgement judgement = judge_habitat(statistics, species);
        EXPECT_EQ(judgement.criteria_count(), c.criteria);
        EXPECT_EQ(judgement.shelter_satisfaction.has_value(), c.needs_shelter);
        EXPECT_EQ(judgement.water_satisfaction.has_value(), c.needs_water);
        EXPECT_DOUBLE_EQ(judgement.satisfaction_sum(), 6.0);  // the two unmet needs add nothing
    }
}

// The order of the members matters: the calculator is built from the species, and the connections
// use the calculator and write to the events, so each must come after what it uses. The calculator
// keeps looking at this same species, which is why a test can still change its needs before an
// update.
class HabitatCalculatorTest : public testing::GameFixture {
  protected:
    animal_resource species = grassland_species();
    AnimalHabitatCalculator calculator{species};
    std::vector<std::string> events;
    engine::Connection happy = calculator.happy_smile.connect([this] { events.push_back("happy smile"); });
    engine::Connection bad = calculator.bad_smile.connect([this] { events.push_back("bad smile"); });
    engine::Connection pleased = signal_bus().animal_became_happy_with_habitat.connect(
        [this] { events.push_back("happy with habitat"); });
};

// Shelter and the five other criteria give 1 each, density 0.5 and the missing water 0, so 6.5 is
// divided by 8 criteria. The 30 cells still exceed the minimum size of 20, so the loss shows in
// the density alone.
TEST_F(HabitatCalculatorTest, HappinessIsTheMeanOfTheCriteriaCounted) {
    species.needs_shelter = true;
    species.needs_water = true;
    HabitatStatistics statistics = ideal_meadow();
    statistics.water_availability = false;
    statistics.cell_count = 30;  // density 0.5

    calculator.update_habitat_happiness(statistics);

    EXPECT_EQ(calculator.maximum_satisfaction(), 8);
    EXPECT_DOUBLE_EQ(calculator.habitat_happiness(), 6.5 / 8);
    EXPECT_EQ(calculator.water_satisfaction(), 0.0);
    EXPECT_EQ(calculator.shelter_satisfaction(), 1.0);
    EXPECT_EQ(calculator.density_satisfaction(), 0.5);
}

// Five updates give happiness 1, 1, 5.5 / 6 = 0.917, 5 / 6 = 0.833 and 0.917 again. The habitat
// signal depends on the level and comes with each result above 0.85, so the fourth update lacks
// it. The smile depends on the direction: good on a rise, bad on a fall, none when the value
// stays. An update that sends both sends the habitat signal first, and the very first update
// counts as a rise.
TEST_F(HabitatCalculatorTest, AFullyMetHabitatPleasesOnEveryJudgementAndTheSmileFollowsTheChange) {
    HabitatStatistics statistics = ideal_meadow();
    calculator.update_habitat_happiness(statistics);
    EXPECT_EQ(calculator.habitat_happiness(), 1.0);
    calculator.update_habitat_happiness(statistics);  // unchanged: no smile, still happy with it

    statistics.cell_count = 30;  // 5.5 of 6
    calculator.update_habitat_happiness(statistics);
    statistics.cell_count = 20;  // density 0 and 5 of 6: no longer above 0.85
    calculator.update_habitat_happiness(statistics);
    statistics.cell_count = 30;
    calculator.update_habitat_happiness(statistics);

    EXPECT_EQ(events, (std::vector<std::string>{"happy with habitat", "happy smile", "happy with habitat",
                                                "happy with habitat", "bad smile", "bad smile",
                                                "happy with habitat", "happy smile"}));
}

}  // namespace
}  // namespace zoo

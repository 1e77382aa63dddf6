// The shipped zebra and capybara records judged against enclosures described by their statistics.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animals/animal_health.h"
#include "animals/habitat_calculator.h"
#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "engine/random.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;
using IdRefs::SHELTER_LEVELS;
using IdRefs::TERRAIN_TYPES;
using IdRefs::TREE_SPECIES;

using Ground = std::vector<std::pair<TERRAIN_TYPES, double>>;  // terrain and percent of the cells
using Trees = std::vector<std::pair<TREE_SPECIES, int>>;

// Describes enclosures by numbers alone, so the shipped records can be judged without building
// anything on a map. The records are references into the content manager, so a change to the
// shipped data can change the results expected here.
class SpeciesHabitatTest : public testing::GameFixture {
  protected:
    // An enclosure as the enclosure would count it, its trees' weights and biomes from their records.
    HabitatStatistics enclosure(int width, int height, const Ground& ground, const Trees& trees,
                                std::optional<IdRefs::SHELTERS> shelter, bool lake, int animals) const {
        HabitatStatistics statistics;
        statistics.cell_count = width * height;
        // Shares are taken as given and not checked to add up to 100, so a caller has to see to
        // that.
        for (const auto& [terrain, percent] : ground)
            statistics.terrain_coverage[static_cast<int>(terrain)] = percent;
        double weight = 0.0;
        for (const auto& [species, count] : trees) {
            const tree_resource& tree = content_manager().trees.at(species);
            weight += tree.vegetation_weight * count;
            statistics.enclosure_trees.tree_count += count;
            statistics.enclosure_trees.species[species] += count;
            // A tree with several biomes is counted once in each of them, so the biome counts can
            // add up to more than the number of trees.
            for (const IdRefs::BIOMES biome : tree.biomes) statistics.enclosure_trees.biomes[biome] += count;
        }
        // The weights are spread over the cells, so the same trees cover 1.25 times as much on 80
        // cells as on 100. The width and the height must not be 0.
        statistics.vegetation_coverage = weight / statistics.cell_count;
        // Without a shelter the level keeps the value a new HabitatStatistics starts with.
        if (shelter)
            statistics.highest_shelter_level =
                static_cast<int>(content_manager().shelters.at(*shelter).shelter_level);
        statistics.water_availability = lake;
        statistics.animal_count = animals;
        return statistics;
    }

    const animal_resource& zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);
    const animal_resource& capybara = content_manager().animals.at(ANIMAL_SPECIES::CAPYBARA);
    const Ground savanna_ground{
        {TERRAIN_TYPES::SAVANNA, 60.0}, {TERRAIN_TYPES::DIRT, 20.0}, {TERRAIN_TYPES::GRASS, 20.0}};
    const Trees savanna_trees{{TREE_SPECIES::KIGELIA, 2}, {TREE_SPECIES::ACACIA, 2}};
    const Ground wetland_ground{
        {TERRAIN_TYPES::GRASS, 50.0}, {TERRAIN_TYPES::SAND, 25.0}, {TERRAIN_TYPES::DIRT, 25.0}};
    const Trees wetland_trees{{TREE_SPECIES::MANILKARA, 6}, {TREE_SPECIES::ROYAL_PALM, 2}};
};

// An enclosure counts only ground terrains (paint is no ground), so a species can only like ground.
TEST_F(SpeciesHabitatTest, EverySpeciesPrefersGroundTerrains) {
    for (const animal_resource& species : content_manager().animals) {
        for (const auto& [terrain, percent] : species.terrain_preference)
            EXPECT_FALSE(content_manager().terrains.at(terrain).is_decoration)
                << species.tr_name << " prefers a paint";
    }
}

TEST_F(SpeciesHabitatTest, ZebrasAndCapybarasJudgeTheirEnclosures) {
    using S = IdRefs::SHELTERS;
    // The satisfaction is the sum over the criteria and not their mean, which makes it easy to see
    // what a change costs.
    struct Case {
        std::string what;
        const animal_resource& species;
        HabitatStatistics statistics;
        double satisfaction;
        int criteria;
    };
    // The first zebra case and the first capybara case are perfect, and most of the others change
    // one thing in them. A fifth zebra costs 0.5, and 10 cells of snow in place of grass cost 0.1.
    // On 80 cells instead of 100 the four zebras lose 1.0, although the ground shares and the
    // trees are the same. Taking the lake from the capybaras costs a whole criterion, but the
    // count stays 8 because the need remains.
    const std::vector<Case> cases{
        {"four zebras in a 10 x 10 corral with trees, a stable and a lake", zebra,
         enclosure(10, 10, savanna_ground, savanna_trees, S::SMALL_STABLE, true, 4), 7.0, 7},
        {"no trees or shelter, all savanna", zebra,
         enclosure(10, 10, {{TERRAIN_TYPES::SAVANNA, 100.0}}, {}, std::nullopt, true, 4), 3.4, 7},
        {"8 x 10 cells, the same shares", zebra,
         enclosure(8, 10, savanna_ground, savanna_trees, S::SMALL_STABLE, true, 4), 6.0, 7},
        {"five zebras", zebra, enclosure(10, 10, savanna_ground, savanna_trees, S::SMALL_STABLE, true, 5),
         6.5, 7},
        {"20 baobabs for trees", zebra,
         enclosure(10, 10, savanna_ground, {{TREE_SPECIES::BAOBAB, 20}}, S::SMALL_STABLE, true, 4), 5.6, 7},
        {"10 grass cells turned to snow", zebra,
         enclosure(10, 10,
                   {{TERRAIN_TYPES::SAVANNA, 60.0},
                    {TERRAIN_TYPES::DIRT, 20.0},
                    {TERRAIN_TYPES::GRASS, 10.0},
                    {TERRAIN_TYPES::SNOW, 10.0}},
                   savanna_trees, S::SMALL_STABLE, true, 4),
         6.9, 7},
        {"four capybaras in 8 x 8 cells with a shelter and a lake", capybara,
         enclosure(8, 8, wetland_ground, wetland_trees, S::WOODEN_SMALL, true, 4), 8.0, 8},
        {"the capybaras without their lake", capybara,
         enclosure(8, 8, wetland_ground, wetland_trees, S::WOODEN_SMALL, false, 4), 7.0, 8},
    };
    for (const Case& c : cases) {
        // A calculator of its own keeps the happiness of one case out of the next.
        AnimalHabitatCalculator calculator(c.species);
        calculator.update_habitat_happiness(c.statistics);
        EXPECT_EQ(calculator.maximum_satisfaction(), c.criteria) << c.what;
        // Happiness is the mean, so multiplying by the number of criteria gives back the sum in
        // the table: 6.5 / 7 times 7 is 6.5.
        EXPECT_NEAR(calculator.habitat_happiness() * c.criteria, c.satisfaction, 1e-9) << c.what;
    }
}

// A perfect habitat cannot make up for a missing herd: health comes to rest at 0.6, and that level
// must not kill the animal.
TEST_F(SpeciesHabitatTest, ALoneZebraInAGoodCorralSettlesAtAHealthOfPointSix) {
    AnimalHabitatCalculator calculator(zebra);
    const HabitatStatistics statistics =
        enclosure(10, 10, savanna_ground, savanna_trees, IdRefs::SHELTERS::SMALL_STABLE, true, 1);
    calculator.update_habitat_happiness(statistics);
    // The test stops here if the habitat is not perfect, since the health below would then be
    // lowered by more than the missing company.
    ASSERT_EQ(calculator.habitat_happiness(), 1.0);

    // The fixed seed makes any random draw during the ticks the same in each run.
    engine::Random random(kSeed);
    AnimalHealth health(random);
    int deaths = 0;
    const engine::Connection died = health.animal_died.connect([&](IdRefs::CAUSE_OF_DEATH) { ++deaths; });
    // One animal is set against the smallest herd the record asks for; this ratio is the one input
    // that stands for the zebra being alone.
    const double herd = companionship_ratio(statistics.animal_count, zebra.minimum_herd_size);
    // Health is given many ticks to settle, so the check sees its resting value and not a point on
    // the way there.
    for (int tick = 0; tick < 600; ++tick)
        health.calculate_health(false, herd, calculator.habitat_happiness());

    EXPECT_NEAR(health.total_health(), 0.6, 1e-9);
    EXPECT_EQ(deaths, 0);
}

}  // namespace
}  // namespace zoo

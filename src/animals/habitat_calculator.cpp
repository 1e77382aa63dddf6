/*
 * Turns the counts an enclosure gathered into marks from 0 to 1 and averages them into one
 * happiness. `judge_habitat` changes no state and works out the marks; `update_habitat_happiness`
 * keeps its result, derives the happiness and then raises signals by comparing it with the
 * previous value. A mark that does not apply to the species is left out of both the sum and the
 * count, so it neither raises nor lowers the average.
 */
#include "animals/habitat_calculator.h"

#include <algorithm>

#include "core/content/records/animal_resource.h"
#include "core/signal_bus.h"

namespace zoo {
namespace {

constexpr double kBiomeTreesBase = 0.4;          // what any tree of the species' biome earns
constexpr double kFavoriteTreesBase = 0.75;      // what any favourite tree earns
constexpr double kLossPerCoverageOutside = 2.0;  // vegetation satisfaction per unit of coverage
constexpr double kLossPerMissingCell = 0.05;     // density satisfaction

double unit(double value) { return std::clamp(value, 0.0, 1.0); }

template <typename Key, typename Value>
Value value_or_zero(const std::map<Key, Value>& values, Key key) {
    // A terrain or tree kind that was not counted reads as zero, and the lookup adds no entry to
    // the map.
    const auto found = values.find(key);
    return found == values.end() ? Value{} : found->second;
}

double terrain_share(const HabitatStatistics& statistics, IdRefs::TERRAIN_TYPES terrain) {
    return value_or_zero(statistics.terrain_coverage, static_cast<int>(terrain));
}

// Each preferred terrain weighs the same and is met at its required share (a share of 0 is always met);
// each percent of a disliked terrain costs 0.01.
double terrain_satisfaction(const HabitatStatistics& statistics, const animal_resource& species) {
    // Points run up to 100. With two preferred terrains required at 50 and 20, shares of 25 and 20
    // give 25 + 50 = 75 points; a disliked terrain covering 10 percent leaves 65, so the result is
    // 0.65.
    double points = 0.0;
    for (const auto& [terrain, required] : species.terrain_preference) {
        // The cap at 1 keeps a surplus of one terrain from making up for a shortage of another,
        // and the test on the required share avoids a division by zero.
        const double met =
            required > 0.0 ? std::min(terrain_share(statistics, terrain) / required, 1.0) : 1.0;
        points += met * 100.0 / static_cast<double>(species.terrain_preference.size());
    }
    for (const IdRefs::TERRAIN_TYPES terrain : species.terrain_dislike)
        points -= terrain_share(statistics, terrain);
    return unit(points / 100.0);
}

// 1 between the species' bounds, 0.02 less for each hundredth of coverage outside them.
double vegetation_density_satisfaction(double coverage, const animal_resource& species, bool& too_much) {
    double distance = 0.0;
    too_much = false;
    if (coverage < species.minimum_vegetation_coverage) {
        distance = species.minimum_vegetation_coverage - coverage;
    } else if (coverage > species.maximum_vegetation_coverage) {
        distance = coverage - species.maximum_vegetation_coverage;
        too_much = true;
    }
    // A coverage of 0.1 against a minimum of 0.25 is 0.15 short and gives 0.7; half a unit outside
    // either bound gives 0.
    return unit(1.0 - kLossPerCoverageOutside * distance);
}

// The base that any tree of the kind earns, plus the kind's share of all the trees; 0 without one.
double tree_satisfaction(int trees_of_kind, int tree_count, double base) {
    // Without trees no kind has one, so this return also keeps a zero count out of the division.
    if (trees_of_kind <= 0) return 0.0;
    // Two of ten trees give 0.6 for the biome and 0.95 for the favourite; a favourite reaches 1 at
    // a quarter of the trees.
    return unit(base + static_cast<double>(trees_of_kind) / static_cast<double>(tree_count));
}

}  // namespace

int HabitatJudgement::criteria_count() const {
    // Must agree with the terms of `satisfaction_sum`: a new criterion has to be added to both, or
    // the average is off.
    return 6 + (shelter_satisfaction ? 1 : 0) + (water_satisfaction ? 1 : 0);
}

double HabitatJudgement::satisfaction_sum() const {
    return terrain_satisfaction + vegetation_density_satisfaction + vegetation_type_satisfaction +
           shelter_satisfaction.value_or(0.0) + water_satisfaction.value_or(0.0) +
           favorite_tree_satisfaction + minimum_size_satisfaction + density_satisfaction;
}

HabitatJudgement judge_habitat(const HabitatStatistics& statistics, const animal_resource& species) {
    HabitatJudgement judgement;
    judgement.terrain_satisfaction = terrain_satisfaction(statistics, species);

    judgement.vegetation_density_satisfaction = vegetation_density_satisfaction(
        statistics.vegetation_coverage, species, judgement.too_much_vegetation);

    const EnclosureTrees& trees = statistics.enclosure_trees;
    judgement.vegetation_type_satisfaction =
        tree_satisfaction(value_or_zero(trees.biomes, species.biome), trees.tree_count, kBiomeTreesBase);
    if (species.needs_shelter)
        judgement.shelter_satisfaction =
            statistics.highest_shelter_level >= species.minimum_shelter_level ? 1.0 : 0.0;
    if (species.needs_water) judgement.water_satisfaction = statistics.water_availability ? 1.0 : 0.0;
    judgement.favorite_tree_satisfaction = tree_satisfaction(
        value_or_zero(trees.species, species.favorite_tree), trees.tree_count, kFavoriteTreesBase);

    judgement.minimum_size_satisfaction = statistics.cell_count >= species.minimum_habitat_size ? 1.0 : 0.0;
    const int required_cells =
        species.minimum_habitat_size + species.minimum_cells_per_animal * statistics.animal_count;
    // With a minimum size of 20, 5 cells per animal and 4 animals, 40 cells are required; 30 cells
    // leave 10 missing and give 0.5, and 20 or more missing give 0. Spare cells earn nothing
    // extra.
    const int missing_cells = std::max(required_cells - statistics.cell_count, 0);
    judgement.density_satisfaction = unit(1.0 - kLossPerMissingCell * missing_cells);
    return judgement;
}

void AnimalHabitatCalculator::update_habitat_happiness(const HabitatStatistics& statistics) {
    judgement_ = judge_habitat(statistics, *animal_res_);
    if (judgement_.shelter_satisfaction) shelter_satisfaction_ = *judgement_.shelter_satisfaction;
    if (judgement_.water_satisfaction) water_satisfaction_ = *judgement_.water_satisfaction;

    // Read before it is overwritten below. It starts at 0, so the first judgement with any
    // happiness raises the happy smile, while an unchanged value raises neither.
    const double previous = habitat_happiness_;
    maximum_satisfaction_ = judgement_.criteria_count();
    // A sum of 5.6 over 7 criteria gives 0.8. The value is stored before the signals go out, so a
    // listener reads the new one.
    habitat_happiness_ = unit(judgement_.satisfaction_sum() / maximum_satisfaction_);

    if (habitat_happiness_ > kHappyWithHabitat) signal_bus().animal_became_happy_with_habitat.emit();
    if (habitat_happiness_ > previous) happy_smile.emit();
    if (habitat_happiness_ < previous) bad_smile.emit();
}

}  // namespace zoo

#pragma once

#include <map>
#include <optional>

#include "engine/signal.h"
#include "world/enclosures/enclosure_trees.h"

namespace zoo {

class animal_resource;

// What an animal judges its enclosure by, as the enclosure counted it.
struct HabitatStatistics {
    std::map<int, double> terrain_coverage;  // terrain id to the percentage (0 to 100) of the cells
    double vegetation_coverage = 0.0;        // the trees' vegetation weight per cell
    EnclosureTrees enclosure_trees;
    bool water_availability = false;
    int highest_shelter_level = 0;
    int cell_count = 0;
    int animal_count = 0;  // the dead included
};

// One judgement of the habitat, each criterion from 0 to 1. Shelter and water are judged only for a species
// that needs them.
struct HabitatJudgement {
    double terrain_satisfaction = 0.0;
    double vegetation_density_satisfaction = 0.0;
    bool too_much_vegetation = false;  // rather than too little
    double vegetation_type_satisfaction = 0.0;
    std::optional<double> shelter_satisfaction;
    std::optional<double> water_satisfaction;
    double favorite_tree_satisfaction = 0.0;
    double minimum_size_satisfaction = 0.0;
    double density_satisfaction = 0.0;

    int criteria_count() const;
    double satisfaction_sum() const;
};

HabitatJudgement judge_habitat(const HabitatStatistics& statistics, const animal_resource& species);

// An animal's view of its habitat: the last judgement, kept for the animal screen, and the happiness it
// gives. The shelter and water values keep their last value while the species does not need them.
class AnimalHabitatCalculator {
  public:
    // Above this, every judgement tells the bus `animal_became_happy_with_habitat`.
    static constexpr double kHappyWithHabitat = 0.85;

    explicit AnimalHabitatCalculator(const animal_resource& species) : animal_res_(&species) {}

    // Judges the habitat again; the smile follows the change of happiness.
    void update_habitat_happiness(const HabitatStatistics& statistics);

    double habitat_happiness() const { return habitat_happiness_; }
    int maximum_satisfaction() const { return maximum_satisfaction_; }  // criteria counted last time
    double terrain_satisfaction() const { return judgement_.terrain_satisfaction; }
    double vegetation_density_satisfaction() const { return judgement_.vegetation_density_satisfaction; }
    double vegetation_type_satisfaction() const { return judgement_.vegetation_type_satisfaction; }
    double shelter_satisfaction() const { return shelter_satisfaction_; }
    double water_satisfaction() const { return water_satisfaction_; }
    double favorite_tree_satisfaction() const { return judgement_.favorite_tree_satisfaction; }
    double minimum_size_satisfaction() const { return judgement_.minimum_size_satisfaction; }
    double density_satisfaction() const { return judgement_.density_satisfaction; }
    bool too_much_vegetation() const { return judgement_.too_much_vegetation; }

    engine::Signal<> happy_smile;
    engine::Signal<> bad_smile;

  private:
    const animal_resource* animal_res_;
    HabitatJudgement judgement_;
    double shelter_satisfaction_ = 0.0;
    double water_satisfaction_ = 0.0;
    double habitat_happiness_ = 0.0;
    int maximum_satisfaction_ = 0;
};

}  // namespace zoo

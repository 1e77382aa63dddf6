#pragma once

#include <optional>
#include <string_view>

#include "core/id_refs.h"
#include "services/helpers.h"

namespace zoo {

class AnimalHabitatCalculator;
class AnimalHealth;

// The habitat tab's bars, each from 0 to 1, as the habitat calculator judged last.
struct HabitatBars {
    double habitat_happiness = 0.0;
    double terrain_satisfaction = 0.0;
    double vegetation_density_satisfaction = 0.0;
    bool too_much_vegetation = false;
    double vegetation_type_satisfaction = 0.0;
    double shelter_satisfaction = 0.0;
    double water_satisfaction = 0.0;
    double favorite_tree_satisfaction = 0.0;
    double minimum_size_satisfaction = 0.0;
    double density_satisfaction = 0.0;
};

HabitatBars habitat_bars_of(const AnimalHabitatCalculator& calculator);

// What the zookeeper's tip needs to know of the species besides the bars.
struct TipFacts {
    bool needs_water = false;
    bool favorite_tree_unlocked = false;
};

// The key of the zookeeper's tip, or none when the tip box is hidden: the first criterion below 0.9 while
// the habitat is not perfect, "UI_ANIMAL_TIP_HAPPY" when it is. Shelters never give a tip.
std::optional<std::string_view> zookeeper_tip(const HabitatBars& bars, TipFacts facts);

// The health tab of a living animal: the smiley and the text's key, the good text above 0.9 and else the
// likeliest cause.
struct HealthReport {
    Helpers::LEVELS smile = Helpers::LEVELS::GOOD;
    std::string_view text;
    bool is_tip = false;  // a cause rather than the good text
};

HealthReport health_report(const AnimalHealth& health);

// The mate status's key, empty for none: infant, then looking for a mate, then pregnant (or with an egg).
std::string_view mate_status_key(bool is_infant, bool is_looking_for_mate, bool is_pregnant,
                                 bool is_egg_layer);

}  // namespace zoo

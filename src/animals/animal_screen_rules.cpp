/*
 * Turns an animal's habitat and health numbers into what the animal screen shows: text keys, a
 * smiley and a tip flag. The habitat path has two steps: the calculator's results are first copied
 * into a plain `HabitatBars`, and the tip is then chosen from that copy and a few species facts.
 * Health skips the copy and is read straight from the `AnimalHealth`. Nothing is stored between
 * calls, so the same input gives the same keys.
 */
#include "animals/animal_screen_rules.h"

#include "animals/animal_health.h"
#include "animals/habitat_calculator.h"

namespace zoo {

namespace {

// Compared with a strict less-than: a bar at exactly 0.9 gives no tip, one at 0.89 does.
constexpr double kTipBelow = 0.9;
constexpr double kGoodHealthAbove = 0.9;
constexpr double kBadHealthBelow = 0.4;

}  // namespace

// Designated initializers must follow the order in which `HabitatBars` declares its fields, so a
// field moved there has to move here too.
HabitatBars habitat_bars_of(const AnimalHabitatCalculator& calculator) {
    return {.habitat_happiness = calculator.habitat_happiness(),
            .terrain_satisfaction = calculator.terrain_satisfaction(),
            .vegetation_density_satisfaction = calculator.vegetation_density_satisfaction(),
            .too_much_vegetation = calculator.too_much_vegetation(),
            .vegetation_type_satisfaction = calculator.vegetation_type_satisfaction(),
            .shelter_satisfaction = calculator.shelter_satisfaction(),
            .water_satisfaction = calculator.water_satisfaction(),
            .favorite_tree_satisfaction = calculator.favorite_tree_satisfaction(),
            .minimum_size_satisfaction = calculator.minimum_size_satisfaction(),
            .density_satisfaction = calculator.density_satisfaction()};
}

namespace {

// The first criterion's tip, in the order the zookeeper looks at them.
std::optional<std::string_view> criterion_tip(const HabitatBars& bars, TipFacts facts) {
    const auto low = [](double satisfaction) { return satisfaction < kTipBelow; };
    if (low(bars.minimum_size_satisfaction)) return "UI_ANIMAL_TIP_MINIMUM_SIZE";
    if (low(bars.density_satisfaction)) return "UI_ANIMAL_TIP_DENSITY";
    if (low(bars.terrain_satisfaction)) return "UI_ANIMAL_TIP_TERRAIN";
    // One bar covers both too little and too much vegetation; the flag tells which way it is off.
    if (low(bars.vegetation_density_satisfaction))
        return bars.too_much_vegetation ? "UI_ANIMAL_TIP_VEGETATION_DENSITY_HIGH"
                                        : "UI_ANIMAL_TIP_VEGETATION_DENSITY_LOW";
    if (low(bars.vegetation_type_satisfaction)) return "UI_ANIMAL_TIP_VEGETATION_TYPE";
    if (low(bars.favorite_tree_satisfaction))
        return facts.favorite_tree_unlocked ? "UI_ANIMAL_TIP_ADD_FAVORITE_TREES"
                                            : "UI_ANIMAL_TIP_UNLOCK_FAVORITE_TREE";
    // A species that needs no water skips this bar, however low it is.
    if (facts.needs_water && low(bars.water_satisfaction)) return "UI_ANIMAL_TIP_WATER";
    return std::nullopt;
}

}  // namespace

// A habitat can be imperfect and still give no tip: with happiness at 0.95 and each checked bar at
// 0.9 or more, no criterion is low and the happy text needs exactly 1.0, so the result is empty.
std::optional<std::string_view> zookeeper_tip(const HabitatBars& bars, TipFacts facts) {
    if (bars.habitat_happiness < 1.0) {
        if (const auto tip = criterion_tip(bars, facts)) return tip;
    }
    if (bars.habitat_happiness == 1.0) return "UI_ANIMAL_TIP_HAPPY";
    return std::nullopt;
}

HealthReport health_report(const AnimalHealth& health) {
    const double total = health.total_health();
    if (total > kGoodHealthAbove) return {Helpers::LEVELS::GOOD, "UI_ANIMAL_HEALTH_GOOD", false};
    HealthReport report;
    report.is_tip = true;
    // Exactly 0.4 is not below the limit and so counts as AVERAGE; 0.39 is BAD.
    if (total < kBadHealthBelow) {
        report.smile = Helpers::LEVELS::BAD;
    } else if (total < kGoodHealthAbove) {
        report.smile = Helpers::LEVELS::AVERAGE;
    }
    // The first cause that applies wins, not the one with the greatest damage: a hungry animal
    // reports hunger even when its habitat harms it more.
    if (health.has_emitted_is_hungry()) {
        report.text = "UI_ANIMAL_HEALTH_HUNGER";
    } else if (health.damage_from_companionship() > 0.0) {
        report.text = "UI_ANIMAL_HEALTH_COMPANIONSHIP";
    } else if (health.damage_from_habitat() > 0.0) {
        report.text = "UI_ANIMAL_HEALTH_HABITAT";
    } else {
        report.text = "UI_ANIMAL_HEALTH_UNKNOWN";
    }
    return report;
}

// `is_egg_layer` only picks the wording of a pregnancy; it has no effect while an earlier state
// applies or the animal is not pregnant.
std::string_view mate_status_key(bool is_infant, bool is_looking_for_mate, bool is_pregnant,
                                 bool is_egg_layer) {
    if (is_infant) return "UI_ANIMAL_INFANT";
    if (is_looking_for_mate) return "UI_ANIMAL_WANTS_TO_MATE";
    if (is_pregnant) return is_egg_layer ? "UI_ANIMAL_EGG_LAYER" : "UI_ANIMAL_PREGNANT";
    return {};
}

}  // namespace zoo

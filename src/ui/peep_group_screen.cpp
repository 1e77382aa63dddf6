/*
 * Builds the detail screen of one visitor group. The constructor copies the group's needs, money,
 * species, products and thoughts into display fields, which are not refreshed here afterwards. The
 * group itself is held through a handle and looked up anew for each later action, since it may
 * leave while the screen is open. The game clock checks for that on every step, and every way of
 * closing passes through close_once.
 */
#include "ui/peep_group_screen.h"

#include <memory>

#include "buildings/building.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/translator.h"
#include "peeps/peep_group.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

// Keeps the order of the ids and drops those without a record, so the result can be shorter than
// the input and holds no null pointers.
std::vector<const animal_resource*> species_records(const std::vector<IdRefs::ANIMAL_SPECIES>& species) {
    std::vector<const animal_resource*> records;
    for (const IdRefs::ANIMAL_SPECIES id : species) {
        if (const animal_resource* record = content_manager().animals.find(id)) records.push_back(record);
    }
    return records;
}

// Only the values are passed on, in the iteration order of string_data; the keys are ignored. That
// order therefore decides which placeholder each value fills.
std::string thought_line(const Thought& thought) {
    std::vector<std::string> values;
    for (const auto& [key, value] : thought.string_data) values.push_back(value);
    return engine::format(tr(thought.text), values);
}

// Ids 3 and 7 give the heading followed by "3, 7"; an empty registry gives the heading alone.
template <typename Registry>
std::string registry_keys(std::string_view heading, const Registry& registry) {
    std::string line(heading);
    bool first = true;
    for (const auto& [id, entry] : registry) {
        line += (first ? "" : ", ") + std::to_string(id);
        first = false;
    }
    return line;
}

std::vector<std::string> debug_lines_of(const PeepGroup& group) {
    const ZooManager& zoo = zoo_manager();
    const Building* target = group.target_building.get();
    return {registry_keys("Zoo manager restaurant keys: ", zoo.restaurants()),
            registry_keys("Zoo manager eatery keys: ", zoo.eateries()),
            "Target shop: " + (target ? std::to_string(target->id) : std::string("none"))};
}

}  // namespace

// The scale is inverted: a high minimum score means a low tolerance for cost. Both comparisons are
// strict, so a value exactly on either threshold is MEDIUM.
std::string_view cost_tolerance_key(double min_utility_score_tolerance) {
    if (min_utility_score_tolerance > PeepGroupScreen::kLowToleranceAbove) return "LOW";
    if (min_utility_score_tolerance < PeepGroupScreen::kHighToleranceBelow) return "HIGH";
    return "MEDIUM";
}

PeepGroupScreen::PeepGroupScreen(const DisplayManager& display, PeepGroup& popup_data_element)
    : PopupTemplate(display), group_(&popup_data_element) {
    const PeepGroup& group = popup_data_element;
    group_name_ = tr("UI_PEEPGROUP_NAME") + std::to_string(group.id);
    // An explicit peep_count wins; the number of peeps in the group is used only when it is unset.
    // The budget pictures below depend on this value.
    member_count_ = group.peep_count.value_or(static_cast<int>(group.peeps().size()));
    hunger_ = group.needs_hunger();
    toilet_ = group.needs_toilet();
    rest_ = group.needs_rest();
    destinations_left_ = static_cast<int>(group.group_desired_destinations.size());
    favorite_species_ = content_manager().animals.find(group.favorite_animal);
    engine::log_line("group " + std::to_string(group.id) +
                     " favourite animal: " + std::to_string(static_cast<int>(group.favorite_animal)));
    money_spent_text_ = Helpers::real_text(group.spent_money);
    product_level_stars_ = group.min_product_level;
    cost_tolerance_key_ = cost_tolerance_key(group.min_utility_score_tolerance);

    seen_species_ = species_records(group.observed_animals);
    wanted_species_ = species_records(group.group_desired_animals);
    for (const product_resource* product : group.peep_group_inventory) {
        if (!product) continue;
        // Each product is repeated once per member, so two products in a group of three give six
        // pictures, with equal ones side by side.
        budget_pictures_.insert(budget_pictures_.end(), static_cast<std::size_t>(member_count_), product);
    }
    for (const Thought& thought : group.thoughts) thought_lines_.push_back(thought_line(thought));

    debug_panel_visible_ = game_manager().is_debug_mode;
    // Gathered only in debug mode; otherwise the lines stay empty and the registries are not
    // walked.
    if (debug_panel_visible_) debug_lines_ = debug_lines_of(group);

    connections_.push_back(game_clock().stepped.connect([this](double) { close_if_group_gone(); }));
}

// A group that still exists but has already left counts as gone, so callers need just one null
// check.
PeepGroup* PeepGroupScreen::group() const {
    PeepGroup* group = group_.get();
    return group && !group->has_left() ? group : nullptr;
}

void PeepGroupScreen::close_once() {
    // The close button, the go-to button and the clock step can all arrive here. The flag is set
    // before the signal goes out, so popup_closed is sent at most once, even if a listener calls
    // back.
    if (closing_) return;
    closing_ = true;
    signal_bus().popup_closed.emit();
}

void PeepGroupScreen::close_if_group_gone() {
    if (!group()) close_once();
}

void PeepGroupScreen::on_close_pressed() { close_once(); }

void PeepGroupScreen::on_go_to_pressed() {
    // Taken before closing, into a local handle, so that nothing after close_once reads a member
    // of this screen. If the group is gone, the screen closes and the camera is left alone.
    const engine::Handle<PeepGroup> followed(group());
    close_once();
    if (followed) signal_bus().camera_follow.emit(followed.get());
}

void PeepGroupScreen::on_debug_stuck_check_pressed() {
    if (PeepGroup* shown = group()) shown->check_if_group_stuck();
}

// The stored factory keeps a reference to display, which must outlive the factory's use. A new
// screen is made for each group passed in.
void add_peep_group_screen(PopupTemplates& templates, const DisplayManager& display) {
    templates.detail_popup(DETAIL_POPUPS::PEEP_GROUP) = detail_popup_of<PeepGroup>(
        [&display](PeepGroup& group) { return std::make_unique<PeepGroupScreen>(display, group); });
}

}  // namespace zoo

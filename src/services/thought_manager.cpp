/*
 * Builds one template for each guest and staff remark listed in the tables below and hands out
 * filled-in copies. The constructor fills both template maps; after that a creation call looks up
 * a template by id, clones it and adds the caller's placeholder values and position. The clone
 * draws a random variation number, so two remarks from one template can show different text. The
 * templates themselves stay unchanged.
 */
#include "services/thought_manager.h"

#include <utility>

#include "core/engine_services.h"
#include "engine/random.h"

namespace zoo {

namespace {

using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
using STAFF_THOUGHTS = IdRefs::STAFF_THOUGHTS;

// Looks the name up in the strip's table: "NO_BENCH" gives 5. A name the table lacks gives the
// same result as "NONE", so a misspelt one shows no picture and raises no error.
constexpr int bubble(std::string_view name) {
    for (const auto& [bubble_name, frame] : ThoughtManager::bubbles)
        if (bubble_name == name) return frame;
    return ThoughtManager::kNoBubble;
}

struct PeepTemplate {
    PEEP_THOUGHTS id;
    bool is_positive;
    std::string_view bubble;
};

// The array size is fixed by kPeepTemplateCount, so that count must change together with the rows.
// An excess row does not compile, but a lacking one leaves a zero-filled entry at the end.
constexpr std::array<PeepTemplate, ThoughtManager::kPeepTemplateCount> kPeepTemplates = {{
    {PEEP_THOUGHTS::SEEN_FAVORITE_ANIMAL, true, "HAPPY_SMILE"},
    {PEEP_THOUGHTS::EXCEEDED_ANIMAL_RATING_EXPECTATIONS, true, "NONE"},
    {PEEP_THOUGHTS::SEEN_ALL_DESIRED_ANIMALS, true, "NONE"},
    {PEEP_THOUGHTS::GREAT_VALUE_FOOD, true, "THUMBS_UP"},
    {PEEP_THOUGHTS::FILLED_NEEDS, true, "NONE"},
    {PEEP_THOUGHTS::ATE_AT_RESTAURANT, true, "NONE"},
    {PEEP_THOUGHTS::ONLY_SAW_HAPPY_ANIMALS, true, "NONE"},
    {PEEP_THOUGHTS::MISSED_ANIMAL, false, "SAD_SMILE"},
    {PEEP_THOUGHTS::NO_TOILET, false, "NO_TOILET"},
    {PEEP_THOUGHTS::NO_FOOD, false, "NO_FOOD"},
    {PEEP_THOUGHTS::NO_REST_SPOT, false, "NO_BENCH"},
    {PEEP_THOUGHTS::TOO_EXPENSIVE, false, "NONE"},
    {PEEP_THOUGHTS::NO_SHOP_STOCK, false, "THUMBS_DOWN"},
    {PEEP_THOUGHTS::EMPTY_SHOP, false, "THUMBS_DOWN"},
    {PEEP_THOUGHTS::NO_DESIRABLE_QUALITY, false, "NONE"},
    {PEEP_THOUGHTS::NO_FOOD_SHOP_IN_RANGE, false, "NO_FOOD"},
    {PEEP_THOUGHTS::SAW_UNHAPPY_ANIMAL, false, "SAD_SMILE"},
    {PEEP_THOUGHTS::SEEN_FEW_ANIMALS, false, "NONE"},
    {PEEP_THOUGHTS::SAW_DEAD_ANIMAL, false, "SAD_SMILE"},
    {PEEP_THOUGHTS::GREAT_VALUE_ENTRANCE, true, "THUMBS_UP"},
    {PEEP_THOUGHTS::ENTRANCE_TOO_EXPENSIVE, false, "THUMBS_DOWN"},
    {PEEP_THOUGHTS::UNREACHEABLE_BUILDING, false, "THUMBS_DOWN"},
    {PEEP_THOUGHTS::ATE_FOOD, true, "NONE"},
    {PEEP_THOUGHTS::NO_TOILET_IN_TIME, false, "NO_TOILET"},
    {PEEP_THOUGHTS::USED_TOILET, true, "NONE"},
    {PEEP_THOUGHTS::FREE_ENTRANCE, true, "THUMBS_UP"},
    {PEEP_THOUGHTS::NO_PRODUCTS_OF_DESIRED_LEVEL, false, "THUMBS_DOWN"},
    {PEEP_THOUGHTS::DIRTY_ENCLOSURE, false, "SAD_SMILE"},
}};

// Text variations of each staff template, in the order of STAFF_THOUGHTS.
constexpr std::array<int, ThoughtManager::kStaffTemplateCount> kStaffVariations = {3, 3, 3, 3, 3, 3,
                                                                                   3, 2, 5, 5, 3, 10};

// Serves both enums. Guest and staff ids end up in the same int field, so an id alone does not
// tell which of the two a thought belongs to. `text` stays empty here; clone() fills it.
template <typename Member>
Thought make_template(Member id, bool is_positive, int bubble_frame, int text_variations) {
    Thought thought;
    thought.id = static_cast<int>(id);
    thought.tr_name = "THOUGHT_" + std::string(IdRefs::name_of(id));
    thought.is_positive = is_positive;
    thought.bubble_frame = bubble_frame;
    thought.text_variations = text_variations;
    return thought;
}

// The values and the position are set after cloning because clone() does not carry them over.
// Without a position the thought keeps the default one.
Thought made_from(const Thought& thought_template, ThoughtManager::StringData string_data,
                  std::optional<engine::Vec2> position) {
    Thought thought = thought_template.clone();
    thought.string_data = std::move(string_data);
    if (position) thought.global_position = *position;
    return thought;
}

}  // namespace

// With tr_name "THOUGHT_X" and 3 variations, the text is "THOUGHT_X_1", "THOUGHT_X_2" or
// "THOUGHT_X_3". Guest templates have one variation, so theirs ends in "_1".
Thought Thought::clone() const {
    Thought copy;
    copy.id = id;
    copy.tr_name = tr_name;
    copy.is_positive = is_positive;
    copy.bubble_frame = bubble_frame;
    copy.text_variations = text_variations;
    copy.text = tr_name + "_" + std::to_string(rng().randi_range(1, text_variations));
    return copy;
}

ThoughtManager::ThoughtManager() {
    for (const PeepTemplate& entry : kPeepTemplates)
        peep_thoughts_.emplace(entry.id, make_template(entry.id, entry.is_positive, bubble(entry.bubble), 1));
    // The index serves as both the enum value and the place in kStaffVariations, so STAFF_THOUGHTS
    // must count up from 0 without gaps.
    for (int i = 0; i < kStaffTemplateCount; ++i) {
        const auto id = static_cast<STAFF_THOUGHTS>(i);
        staff_thoughts_.emplace(id, make_template(id, false, kNoBubble, kStaffVariations[i]));
    }
}

std::optional<Thought> ThoughtManager::create_peep_thought(PEEP_THOUGHTS id, StringData string_data,
                                                           std::optional<engine::Vec2> position) const {
    const auto found = peep_thoughts_.find(id);
    if (found == peep_thoughts_.end()) return std::nullopt;
    return made_from(found->second, std::move(string_data), position);
}

Thought ThoughtManager::create_staff_thought(STAFF_THOUGHTS id, StringData string_data,
                                             std::optional<engine::Vec2> position) const {
    // at() throws std::out_of_range for an id without a template, unlike the guest version, which
    // returns an empty optional.
    return made_from(staff_thoughts_.at(id), std::move(string_data), position);
}

}  // namespace zoo

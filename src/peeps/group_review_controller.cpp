/*
 * Collects what a visitor group met as (element, count) pairs and turns them into a star rating
 * when the review is submitted. Elements are added during the visit, and the score and display
 * order are computed from the list on demand, so nothing needs refreshing after a change. The list
 * keeps one entry per element as it is added, in order of first addition, which ordered_elements
 * relies on. Saving writes the list and the two numbers; loading checks each entry before it
 * enters the list.
 */
#include "peeps/group_review_controller.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "core/content/records/milestone_resource.h"
#include "engine/log.h"
#include "peeps/score_manager.h"
#include "progression/expedition/expedition_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

std::string GroupReviewController::text_key(REVIEW_ELEMENT_IDS element) {
    if (element == REVIEW_ELEMENT_IDS::FREE_FOOD_ITEM) return "REVIEW_FREE_ITEM";
    return "REVIEW_" + std::string(IdRefs::name_of(element));
}

void GroupReviewController::add_review_element(REVIEW_ELEMENT_IDS element) {
    const auto found = std::ranges::find(list_, element, &std::pair<REVIEW_ELEMENT_IDS, double>::first);
    if (found == list_.end()) {
        list_.emplace_back(element, 1.0);
    } else if (is_repeateable(element)) {
        // An element that is not repeatable keeps its count of 1, so meeting it again does not
        // move the score.
        found->second += 1.0;
    }
}

double GroupReviewController::calculate_star_score() const {
    double score = base_star_score;
    for (const auto& [element, count] : list_) score += score_of(element) * count;
    // Clamping waits for the full sum, so the order of elements cannot matter: base 3 with scores
    // 2, 2 and -3 gives 4, whereas clamping at each step would give 2.
    return std::clamp(score, 0.0, kMaxStars);
}

bool GroupReviewController::contains(REVIEW_ELEMENT_IDS element) const { return count_of(element) > 0.0; }

double GroupReviewController::count_of(REVIEW_ELEMENT_IDS element) const {
    const auto found = std::ranges::find(list_, element, &std::pair<REVIEW_ELEMENT_IDS, double>::first);
    return found == list_.end() ? 0.0 : found->second;
}

bool GroupReviewController::has_unfulfilled_need() const {
    return contains(REVIEW_ELEMENT_IDS::COULD_NOT_FIND_FOOD) ||
           contains(REVIEW_ELEMENT_IDS::COULD_NOT_FIND_TOILET) ||
           contains(REVIEW_ELEMENT_IDS::COULD_NOT_FIND_SEATING);
}

std::vector<GroupReviewController::REVIEW_ELEMENT_IDS> GroupReviewController::ordered_elements() const {
    std::deque<REVIEW_ELEMENT_IDS> ordered;
    for (const auto& [element, count] : list_) {
        if (score_of(element) > 0.0) {
            // Pushing to the front reverses the positive elements: +A, -B, +C, -D becomes C, A, B,
            // D. A score of 0 counts as not positive and goes to the back.
            ordered.push_front(element);
        } else {
            ordered.push_back(element);
        }
    }
    return {ordered.begin(), ordered.end()};
}

void GroupReviewController::submit_review() const {
    // A rating of 3.7 is stored as 3 stars, while the expeditions receive 3.7.
    const double rating = calculate_star_score();
    score_manager().store_peep_group_review(
        {.star_score = std::clamp(static_cast<int>(rating), Review::kLowestStars, Review::kHighestStars),
         .review_elements = ordered_elements(),
         .reason_for_leaving = group_reason_for_leaving});
    expedition_manager().new_peep_group_rating(rating);
}

engine::Json GroupReviewController::to_dict() const {
    engine::Json list = engine::Json::object();
    for (const auto& [element, count] : list_) list[std::to_string(static_cast<int>(element))] = count;
    return {{"base_star_score", base_star_score},
            {"group_review_list", list},
            {"animal_seen_rating_sum", animal_seen_rating_sum}};
}

void GroupReviewController::from_dict(const engine::Json& data) {
    // Cleared before anything is read, so data without a usable list leaves an empty review rather
    // than the former one.
    list_.clear();
    const std::string context = "save: review_data";
    if (const auto list = data.find("group_review_list"); list != data.end() && list->is_object()) {
        for (const auto& [key, count] : list->items()) {
            const std::optional<long long> number = engine::key_to_integer(key);
            const std::optional<double> amount = engine::to_real(count);
            // The range must be checked before the cast, because score_of indexes its table with
            // the number unchecked. Refusing counts of 0 or less keeps contains() true for every
            // listed element.
            if (!number || *number < 0 || *number >= kElementCount || !amount || !std::isfinite(*amount) ||
                *amount <= 0.0) {
                engine::log_line(context + ": element " + engine::text_preview(key) + " dropped");
                continue;
            }
            list_.emplace_back(static_cast<REVIEW_ELEMENT_IDS>(*number), *amount);
        }
    }
    // Without this key the member keeps its present value, unlike the base score below, which is
    // always set anew.
    if (data.contains("animal_seen_rating_sum"))
        animal_seen_rating_sum = engine::read_or<int>(data, "animal_seen_rating_sum", 0, context);
    base_star_score = data.contains("base_star_score")
                          ? engine::read_or<int>(data, "base_star_score", current_base_star_score(), context)
                          : current_base_star_score();
}

int current_base_star_score() {
    // With no current level, a default-constructed milestone supplies the base.
    const milestone_resource* level = zoo_manager().current_zoo_milestone();
    return static_cast<int>(level ? level->base_peep_group_rating
                                  : milestone_resource{}.base_peep_group_rating);
}

}  // namespace zoo

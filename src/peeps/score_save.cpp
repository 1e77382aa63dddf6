/*
 * The score travels between the live manager and its JSON block through a plain copy, so building
 * the block needs no access to the manager. Loading is tolerant: each entry is checked by itself,
 * and a bad one costs at most that review or element, never the whole list. The star score is
 * restored apart from the reviews and is not worked out again from them.
 */
#include "peeps/score_save.h"

#include <optional>
#include <string>

#include "engine/log.h"
#include "peeps/score_manager.h"

namespace zoo {

namespace {

constexpr double kMissingStarScore = 3.0;
constexpr std::string_view kContext = "save: score_manager_data";

engine::Json review_entry(const Review& review) {
    engine::Json elements = engine::Json::array();
    // Elements and reasons are stored as the numbers of their enums, so renumbering an enum would
    // change what existing saves mean.
    for (const IdRefs::REVIEW_ELEMENT_IDS element : review.review_elements)
        elements.push_back(static_cast<int>(element));
    engine::Json entry = {{"star_score", review.star_score}, {"review_elements", std::move(elements)}};
    // A review carries one of the two keys, and the reader's defaults stand in for the other.
    if (review.staff_review) {
        entry["staff_review"] = true;
    } else {
        entry["reason_for_leaving"] = static_cast<int>(review.reason_for_leaving);
    }
    return entry;
}

// An unknown element is left out and the rest keep their order. A missing list gives an empty one,
// and the review still counts with its stars.
std::vector<IdRefs::REVIEW_ELEMENT_IDS> read_elements(const engine::Json& entry, const std::string& context) {
    std::vector<IdRefs::REVIEW_ELEMENT_IDS> elements;
    const auto list = entry.find("review_elements");
    if (list == entry.end() || !list->is_array()) {
        engine::log_line(context + " has no list of review_elements, it keeps none");
        return elements;
    }
    for (const engine::Json& value : *list) {
        if (const auto element = engine::to_enum<IdRefs::REVIEW_ELEMENT_IDS>(value)) {
            elements.push_back(*element);
        } else {
            engine::log_line(context + ": review element " + engine::json_preview(value) + " dropped");
        }
    }
    return elements;
}

std::optional<Review> read_review(const engine::Json& entry, const std::string& context) {
    if (!entry.is_object()) {
        engine::log_line(context + " is no object, dropped: " + engine::json_preview(entry));
        return std::nullopt;
    }
    const auto stars = entry.find("star_score");
    const std::optional<long long> star_score =
        stars == entry.end() ? std::nullopt : engine::to_integer(*stars);
    // The range is tested on the wide integer, before the cast to int, so a huge number cannot
    // wrap into 1..5.
    if (!star_score || *star_score < Review::kLowestStars || *star_score > Review::kHighestStars) {
        engine::log_line(context + " has no whole star_score in 1..5, dropped");
        return std::nullopt;
    }
    Review review{.star_score = static_cast<int>(*star_score),
                  .review_elements = read_elements(entry, context)};
    // One of these two keys is absent in each review that review_entry writes, so absence is
    // normal and leaves the default without asking read_or.
    if (entry.contains("reason_for_leaving"))
        review.reason_for_leaving =
            engine::read_or(entry, "reason_for_leaving", IdRefs::GROUP_REASON_TO_LEAVE::NONE, context);
    if (entry.contains("staff_review"))
        review.staff_review = engine::read_or(entry, "staff_review", false, context);
    return review;
}

std::vector<Review> read_review_list(const engine::Json& block) {
    std::vector<Review> reviews;
    const auto list = block.find("review_list");
    if (list == block.end() || !list->is_array()) {
        engine::log_line(std::string(kContext) + " has no list of reviews, it starts empty");
        return reviews;
    }
    int number = 0;
    for (const engine::Json& entry : *list) {
        // Numbered from 1 and counting dropped entries too, so the number in a log line is the
        // entry's place in the saved list.
        const std::string context = std::string(kContext) + ": review " + std::to_string(++number);
        if (std::optional<Review> review = read_review(entry, context)) reviews.push_back(*std::move(review));
    }
    return reviews;
}

}  // namespace

SavedScore saved_score(const ScoreManager& score) { return {score.star_score(), score.review_list()}; }

engine::Json score_manager_data_block(const SavedScore& saved) {
    engine::Json reviews = engine::Json::array();
    for (const Review& review : saved.review_list) reviews.push_back(review_entry(review));
    return {{"star_score", saved.star_score}, {"review_list", std::move(reviews)}};
}

void load_score_manager_data(const engine::Json& block, ScoreManager& score) {
    // Clamped on the way in, so a stored 7.2 becomes 5. The order of this and the next call does
    // not matter to the score, because restoring the list leaves it alone.
    score.set_star_score(engine::read_or(block, "star_score", kMissingStarScore, kContext));
    // The limit applies to the reviews that could be read: of 30 entries with 2 unreadable, 28
    // remain and the 2 oldest of those are dropped and logged.
    const std::size_t dropped = score.restore_review_list(read_review_list(block));
    if (dropped > 0)
        engine::log_line(std::string(kContext) + ": the " + std::to_string(dropped) +
                         " oldest reviews dropped, the newest " + std::to_string(ScoreManager::kKeptReviews) +
                         " kept");
}

}  // namespace zoo

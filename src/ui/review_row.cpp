/*
 * Turns a stored review in JSON into the texts, picture and stars of one row. `review_row_of`
 * first reads the map into a `ReviewEntry`, tolerating missing fields, and then builds a
 * `ReviewRow`, which translates the elements and the reason. Range checks on element numbers
 * happen in the second step, not while reading.
 */
#include "ui/review_row.h"

#include <algorithm>

#include "core/engine_services.h"
#include "core/id_refs.h"
#include "engine/log.h"
#include "peeps/group_review_controller.h"

namespace zoo {

namespace {

using REASON = IdRefs::GROUP_REASON_TO_LEAVE;

constexpr REASON kNegativeReasons[] = {REASON::HUNGRY, REASON::TIRED, REASON::FOUND_NO_TOILET};

std::optional<std::string> reason_text(std::optional<int> reason) {
    // A missing reason and one outside the three listed above both give no line. The translation
    // key ends in the enum's number, so renumbering the reasons would change which text is looked
    // up.
    if (!reason ||
        std::ranges::find(kNegativeReasons, static_cast<REASON>(*reason)) == std::end(kNegativeReasons))
        return std::nullopt;
    return tr("UI_PEEPGROUP_REASON_TO_LEAVE_" + std::to_string(*reason));
}

}  // namespace

std::optional<ReviewEntry> review_entry_of(const engine::Json& review) {
    if (!review.is_object()) return std::nullopt;
    ReviewEntry entry;
    if (const auto stars = review.find("star_score"); stars != review.end())
        entry.star_score = engine::to_real(*stars).value_or(0.0);
    if (const auto elements = review.find("review_elements");
        elements != review.end() && elements->is_array()) {
        for (const engine::Json& element : *elements) {
            // An element that can't be read as an integer is skipped, and the rest keep their
            // order.
            if (const auto number = engine::to_integer(element))
                entry.review_elements.push_back(static_cast<int>(*number));
        }
    }
    if (const auto reason = review.find("reason_for_leaving"); reason != review.end()) {
        if (const auto number = engine::to_integer(*reason))
            entry.reason_for_leaving = static_cast<int>(*number);
    }
    // The key's presence alone marks a staff review; its value is not read.
    entry.staff_review = review.contains("staff_review");
    return entry;
}

ReviewRow::ReviewRow(const ReviewEntry& review)
    : picture_(review.staff_review ? PICTURES::SOCIAL_MEDIA : PICTURES::GROUP),
      reason_line_(reason_text(review.reason_for_leaving)),
      stars_(star_pictures(review.star_score)) {
    for (const int number : review.review_elements) {
        // The check comes before the cast so that the key and score lookups receive just numbers
        // from 0 to `kElementCount` - 1.
        if (number < 0 || number >= GroupReviewController::kElementCount) {
            engine::log_line("review row: element " + std::to_string(number) + " left out");
            continue;
        }
        const auto element = static_cast<IdRefs::REVIEW_ELEMENT_IDS>(number);
        // A score of exactly 0 counts as not positive.
        lines_.push_back(
            {tr(GroupReviewController::text_key(element)), GroupReviewController::score_of(element) > 0.0});
    }
}

std::optional<ReviewRow> review_row_of(const engine::Json& review) {
    const std::optional<ReviewEntry> entry = review_entry_of(review);
    if (!entry) return std::nullopt;
    return ReviewRow(*entry);
}

}  // namespace zoo

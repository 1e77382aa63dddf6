#pragma once

#include <vector>

#include "core/id_refs.h"

namespace zoo {

// One review as the score keeps it: a visitor group's, or a social-media post.
struct Review {
    static constexpr int kLowestStars = 1;
    static constexpr int kHighestStars = 5;

    int star_score = kHighestStars;  // whole stars, kLowestStars..kHighestStars
    // Positive elements first (see GroupReviewController::ordered_elements).
    std::vector<IdRefs::REVIEW_ELEMENT_IDS> review_elements;
    // NONE for a staff review, which has no reason.
    IdRefs::GROUP_REASON_TO_LEAVE reason_for_leaving = IdRefs::GROUP_REASON_TO_LEAVE::NONE;
    bool staff_review = false;

    bool operator==(const Review&) const = default;
};

}  // namespace zoo

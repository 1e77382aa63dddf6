#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/id_refs.h"
#include "engine/json.h"

namespace zoo {

// The review that one visitor group collects during its visit: the elements it met, in the order of their
// first addition, each with its count, the reason it left and its base star rating.
class GroupReviewController {
  public:
    using REVIEW_ELEMENT_IDS = IdRefs::REVIEW_ELEMENT_IDS;
    static constexpr int kElementCount = static_cast<int>(IdRefs::member_names<REVIEW_ELEMENT_IDS>.size());
    static constexpr std::array<double, kElementCount> REVIEW_ELEMENT_SCORES = {
        2,  0,  3,  1.5,  1,  1.5,  1,    1,  2,  2,   2.5, 2,   1, 1,  -3, -3,
        -3, -2, -1, -1.5, -1, -1.5, -1.5, -1, -1, 1.5, 1.5, 1.5, 2, -1, 10};
    static constexpr double kMaxStars = 5.0;

    // The translation key of an element's text.
    static std::string text_key(REVIEW_ELEMENT_IDS element);
    static double score_of(REVIEW_ELEMENT_IDS element) {
        return REVIEW_ELEMENT_SCORES[static_cast<int>(element)];
    }
    // Counted at every addition; every other element counts once.
    static bool is_repeateable(REVIEW_ELEMENT_IDS element) {
        return element == REVIEW_ELEMENT_IDS::SAW_DEAD_ANIMAL;
    }

    void add_review_element(REVIEW_ELEMENT_IDS element);
    // The base plus every element's score times its count, within 0..5.
    double calculate_star_score() const;
    // Whether the visit left a need unmet: food, toilet or seating not found.
    bool has_unfulfilled_need() const;
    bool contains(REVIEW_ELEMENT_IDS element) const;
    double count_of(REVIEW_ELEMENT_IDS element) const;
    // Positive elements first, latest first; then the others in the order they came.
    std::vector<REVIEW_ELEMENT_IDS> ordered_elements() const;
    // Hands the review to the score, its stars cut to whole and at least one, and the uncut rating to
    // the expeditions' ticket progress.
    void submit_review() const;

    // The saved form, "review_data".
    engine::Json to_dict() const;
    // Replaces the list; element numbers outside the table are dropped with a log line, and a missing base
    // takes the current level's.
    void from_dict(const engine::Json& data);

    const std::vector<std::pair<REVIEW_ELEMENT_IDS, double>>& group_review_list() const { return list_; }
    IdRefs::GROUP_REASON_TO_LEAVE group_reason_for_leaving = IdRefs::GROUP_REASON_TO_LEAVE::NONE;
    int base_star_score = 0;
    int animal_seen_rating_sum = 0;

  private:
    std::vector<std::pair<REVIEW_ELEMENT_IDS, double>> list_;
};

// The current level's base rating, cut to a whole number (3 for the default 3.5).
int current_base_star_score();

}  // namespace zoo

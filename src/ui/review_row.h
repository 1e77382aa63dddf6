#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "ui/star_display.h"

namespace zoo {

// One stored review as a row shows it, whichever way it was stored: a group's (elements, stars, the
// reason it left) or the social-media team's (stars, its one element, the staff flag).
struct ReviewEntry {
    std::vector<int> review_elements;  // element numbers, in the stored order
    double star_score = 0.0;
    std::optional<int> reason_for_leaving;
    bool staff_review = false;
};

// The entry of a review map as the score stores it ("star_score", "review_elements",
// "reason_for_leaving", "staff_review"); none for a value that is no map. Missing or unreadable fields
// are left empty.
std::optional<ReviewEntry> review_entry_of(const engine::Json& review);

// One review as the management box lists it: a line per element, green for those that raised the stars
// and red for the rest, the picture of who wrote it, the reason the group left when it was an unhappy
// one, and its stars rounded to the nearest half (slots past the last star show nothing).
class ReviewRow {
  public:
    enum class PICTURES { GROUP, SOCIAL_MEDIA };

    struct Line {
        std::string text;  // translated
        bool positive = false;
    };

    // Element numbers outside the table are left out with a log line.
    explicit ReviewRow(const ReviewEntry& review);

    const std::vector<Line>& lines() const { return lines_; }
    PICTURES picture() const { return picture_; }
    // The translated reason for leaving; none unless the group left hungry, tired or without a toilet.
    const std::optional<std::string>& reason_line() const { return reason_line_; }
    const StarRow& stars() const { return stars_; }

  private:
    std::vector<Line> lines_;
    PICTURES picture_ = PICTURES::GROUP;
    std::optional<std::string> reason_line_;
    StarRow stars_{};
};

// The row of a stored review map; none for a value that holds no review (the row is not made).
std::optional<ReviewRow> review_row_of(const engine::Json& review);

}  // namespace zoo

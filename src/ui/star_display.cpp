/*
 * Splits the rounded score into whole stars and a possible half. 2.3 becomes 4.6, rounds to 5 and
 * halves to 2.5: two full stars, then a half at index 2.
 */
#include "ui/star_display.h"

#include <cmath>

namespace zoo {

StarRow star_pictures(double star_score) {
    const double rounded = std::round(star_score * 2.0) * 0.5;
    const double full = std::floor(rounded);
    const bool half = rounded - full > 0.0;
    StarRow row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const double star = static_cast<double>(i);
        if (star + 1.0 <= full) {
            row[i] = StarPicture::FULL;
        } else if (star == full && half) {
            row[i] = StarPicture::HALF;
        }
    }
    return row;
}

}  // namespace zoo

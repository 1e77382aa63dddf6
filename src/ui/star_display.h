#pragma once

#include <array>

namespace zoo {

// What one of the five stars of the score shows.
enum class StarPicture { NONE, HALF, FULL };

using StarRow = std::array<StarPicture, 5>;

// The five stars, left to right, for a star score of 0 to 5 rounded to the nearest half star (halves
// away from zero): 3.24 shows three stars, 3.25 three and a half.
StarRow star_pictures(double star_score);

}  // namespace zoo

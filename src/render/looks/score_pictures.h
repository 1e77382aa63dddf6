#pragma once

#include "engine/image.h"

namespace zoo {

// The pictures of the score and its reviews: the full and half star, and the two faces a review can
// have, a visiting group's and the social-media team's.
enum class ScorePicture { FULL_STAR, HALF_STAR, GROUP, SOCIAL_MEDIA };

// A square picture of `size` x `size` pixels on a transparent ground, with a dark outline. A half star
// shows its left half lit on a dim face.
engine::Image make_score_picture(ScorePicture picture, int size);

}  // namespace zoo

#pragma once

#include "engine/image_painter.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// Feed spots: one row per feed type (meat, herbivore, fruit, bamboo, shrimp, tall leaves, fish) and one
// column per fill (full, some left, empty).
inline constexpr int kFeedSpotRows = 7;
inline constexpr int kFeedSpotColumns = 3;

// Feed spots are drawn in world pixels from the centre of their cell.
StandingFrame feed_spot_frame();

// The feed spot of `row` holding what `column` says: a stone slab of meat, a trough of hay, a crate of
// fruit, a rack of bamboo, a bowl of shrimp in water, a post with a basket of leafy branches, a bucket of
// fish; an empty one shows the holder alone.
void draw_feed_spot(engine::ImagePainter& painter, int row, int column);

}  // namespace zoo

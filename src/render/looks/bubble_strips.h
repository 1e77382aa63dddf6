#pragma once

#include "engine/image.h"

namespace zoo {

// The pictures that show over a guest: thought bubbles and money, each a strip of square frames.
// Thought frames: a happy smile, a sad smile, thumbs up, thumbs down, no toilet, no bench, no food.
inline constexpr int kThoughtBubbleFrames = 7;
// Money frames, from the least paid to the most: a coin, two coins, a stack of coins, a banknote, notes
// and coins, a bag of money.
inline constexpr int kMoneyBubbleFrames = 6;
// Frame sides in world pixels.
inline constexpr int kThoughtBubbleSize = 18;
inline constexpr int kMoneyBubbleSize = 14;

engine::Image make_thought_bubble_strip();
engine::Image make_money_bubble_strip();

// One frame alone, `pixels` on a side; a frame beyond the strip shows its last.
engine::Image make_thought_bubble(int frame, int pixels);
engine::Image make_money_bubble(int frame, int pixels);

}  // namespace zoo

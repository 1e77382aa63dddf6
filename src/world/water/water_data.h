#pragma once

#include <span>
#include <vector>

#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

// A lake as its save keeps it: the outline as drawn.
using SavedLake = std::vector<engine::Vec2>;

// The "waterData" block: the lakes numbered from 1, each its points numbered from 1 as
// {"x_pos", "y_pos"}.
engine::Json water_data_block(std::span<const SavedLake> lakes);

// The block read back in key order. A point without a usable coordinate keeps it as not-a-number, so
// that the lake is refused when it is rebuilt.
std::vector<SavedLake> read_water_data(const engine::Json& block);

}  // namespace zoo

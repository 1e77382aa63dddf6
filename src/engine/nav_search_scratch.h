#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav_bucket_queue.h"
#include "engine/nav_costs.h"

namespace engine {

// What A* keeps of an open cell: its index, its estimate of the cost left and where it lies from the
// goal, so that a step's estimate needs no division.
struct NavRouteItem {
    std::uint32_t index;
    NavCost remaining;
    std::int16_t dx;
    std::int16_t dy;
};

struct NavRouteRank {
    NavCost operator()(const NavRouteItem& item) const { return item.remaining; }
};

// What a field build keeps of an open cell: its index and the cost it was reached at.
struct NavFieldItem {
    std::uint32_t index;
    NavCost cost;
};

// The buffers a grid's searches reuse from one query to the next.
struct NavSearchScratch {
    std::vector<NavCost> cost;       // A*: cost from the start, kUnreachedCost where unreached
    std::vector<std::uint8_t> step;  // A*: the step that reached each cell
    NavBucketQueue<NavRouteItem, NavRouteRank> route;
    NavBucketQueue<NavFieldItem> field;
};

}  // namespace engine

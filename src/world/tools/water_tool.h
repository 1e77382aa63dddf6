#pragma once

#include <vector>

#include "engine/vec2.h"

namespace zoo {

class WaterManager;

// The lake outline drawn with the water tool: a press starts it, the drag adds a point each time it has
// moved far enough from the last one and redraws the preview, the release hands the outline to the
// water manager. Lakes are free; the payload's lake record is not passed on.
class WaterTool {
  public:
    // World pixels the touch moves beyond the last point before the next one is added.
    static constexpr double kPointSpacing = 20.0;

    explicit WaterTool(WaterManager* water_manager) : water_manager_(water_manager) {}

    // The outline starts where the touch began.
    void start(engine::Vec2 at);
    void extend(engine::Vec2 current);
    // The water manager makes the lake, or refuses it; the outline and its preview go.
    void finish();
    // The outline and its preview go, and nothing is made.
    void drop();

    bool is_placing_water() const { return is_placing_water_; }
    const std::vector<engine::Vec2>& water_points() const { return water_points_; }

  private:
    WaterManager* water_manager_;
    bool is_placing_water_ = false;
    std::vector<engine::Vec2> water_points_;
};

}  // namespace zoo

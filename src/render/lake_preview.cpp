/*
 * Strokes the preview's points as one open line once there are two to join.
 */
#include "render/lake_preview.h"

namespace zoo {

namespace {

constexpr double kScreenWidth = 3.0;

}  // namespace

void draw_lake_preview(engine::Canvas& canvas, const WaterManager::Placeholder& preview) {
    if (preview.points.size() < 2) return;
    // At zoom 2 this is 1.5 world units, which the view scales back to 3 pixels.
    canvas.draw_polyline(preview.points, kScreenWidth / canvas.view().zoom, preview.color);
}

}  // namespace zoo

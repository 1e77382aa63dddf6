/*
 * Turns a walker's remaining cells into points and strokes the lines between them.
 */
#include "render/walk_paths.h"

#include "world/tile_map_ref.h"

namespace zoo {

std::vector<engine::Vec2> walk_path(engine::Vec2 from, std::span<const engine::Cell> ahead) {
    std::vector<engine::Vec2> points{from};
    for (const engine::Cell cell : ahead) points.push_back(TileMapRef::cell_to_position(cell));
    return points;
}

void draw_walk_paths(engine::Canvas& canvas, std::span<const std::vector<engine::Vec2>> paths,
                     engine::Color color) {
    for (const std::vector<engine::Vec2>& path : paths) {
        // Starts at the second point, so a path with only the walker's own position, which is what
        // an empty `ahead` yields, draws nothing; four points give three pieces.
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::Vec2 piece[] = {path[i - 1],
                                          path[i]};  // short pieces keep a software renderer quick
            canvas.draw_polyline(piece, kWalkPathWidth, color);
        }
    }
}

}  // namespace zoo

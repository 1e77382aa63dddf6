/*
 * Checks where the preview grid places its cells, how it colours them and which it draws for a
 * given view. The drawing tests set a view on a recording canvas, draw, and may turn the recorded
 * diamonds back into cells to compare with the grid. That reading uses the canvas's current view,
 * which must still be the one drawn with.
 */
#include "render/grid_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/recording_canvas.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using engine::test::RecordingCanvas;

constexpr int GRID_CELLS = (GRID_LAST_CELL - GRID_FIRST_CELL + 1) * (GRID_LAST_CELL - GRID_FIRST_CELL + 1);

TEST(GridPreview, CellCentresFollowTheIsometricGrid) {
    EXPECT_EQ(cell_centre({0, 0}), (Vec2{0, 0}));
    EXPECT_EQ(cell_centre({1, 0}), (Vec2{32, 16}));
    EXPECT_EQ(cell_centre({0, 1}), (Vec2{-32, 16}));
    EXPECT_EQ(cell_centre({-45, -45}), (Vec2{0, -1440}));
    EXPECT_EQ(cell_centre({44, -45}), (Vec2{2848, -16}));
    // Midway between cells -45 and 44 is -0.5 on both axes, so y is 16 * (-0.5 - 0.5) = -16.
    EXPECT_EQ(grid_centre(), (Vec2{0, -16}));
}

// The cells filled, read back from the diamonds drawn: fills come first, one per cell.
struct Fill {
    Cell cell;
    engine::Color color;
};

std::vector<Fill> fills(const RecordingCanvas& canvas) {
    std::vector<Fill> result;
    for (const auto& draw : canvas.draws) {
        if (draw.vertices.front().color == GRASS_OUTLINE) break;
        Vec2 sum;
        for (const auto& v : draw.vertices) sum += Vec2{v.x, v.y};
        const Vec2 centre = canvas.view().to_world(sum / static_cast<double>(draw.vertices.size()));
        // Undoes the projection: u is cell x minus cell y and v is their sum, so a centre at (32,
        // 16) gives u = 1, v = 1 and cell {1, 0}. Rounding absorbs the error of the trip to the
        // screen and back.
        const double u = centre.x / (CELL_WIDTH / 2.0);
        const double v = centre.y / (CELL_HEIGHT / 2.0);
        result.push_back(
            {{static_cast<int>(std::lround((u + v) / 2.0)), static_cast<int>(std::lround((v - u) / 2.0))},
             draw.vertices.front().color});
    }
    return result;
}

TEST(GridPreview, WholeMapInViewDrawsEveryCellFilledThenOutlined) {
    RecordingCanvas canvas({640, 360});
    // At 0.1 the canvas spans 6400 x 3600 world units, so cell {44, -45}, centred at x = 2848,
    // lies inside the right edge at 3200.
    canvas.set_view(engine::View::centred_on(grid_centre(), canvas.size(), 0.1));
    draw_grid_preview(canvas);
    ASSERT_EQ(canvas.draws.size(), 2u * GRID_CELLS);
    const std::vector<Fill> filled = fills(canvas);
    ASSERT_EQ(filled.size(), static_cast<std::size_t>(GRID_CELLS));
    std::set<Cell> distinct;
    for (const Fill& f : filled) {
        distinct.insert(f.cell);
        // Comparing with 0 also suits negative cells, where an odd sum can leave a remainder of
        // -1.
        EXPECT_EQ(f.color, (f.cell.x + f.cell.y) % 2 == 0 ? GRASS_LIGHT : GRASS_DARK);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(GRID_CELLS));
    EXPECT_EQ(*distinct.begin(), (Cell{GRID_FIRST_CELL, GRID_FIRST_CELL}));
    EXPECT_EQ(*distinct.rbegin(), (Cell{GRID_LAST_CELL, GRID_LAST_CELL}));
}

TEST(GridPreview, DrawsOnlyCellsThatReachTheScreenAndAllThatDo) {
    RecordingCanvas canvas({200, 100});
    canvas.set_view(engine::View::centred_on(cell_centre({10, -3}), canvas.size()));
    draw_grid_preview(canvas);
    const std::vector<Fill> filled = fills(canvas);
    std::set<Cell> drawn;
    for (const Fill& f : filled) drawn.insert(f.cell);
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(drawn.size(), 60u);

    for (int y = GRID_FIRST_CELL; y <= GRID_LAST_CELL; ++y) {
        for (int x = GRID_FIRST_CELL; x <= GRID_LAST_CELL; ++x) {
            const Vec2 screen = canvas.view().to_screen(cell_centre({x, y}));
            // A centre on screen must be drawn; a diamond wholly off screen must not.
            const bool centre_on_screen = screen.x >= 0 && screen.x < 200 && screen.y >= 0 && screen.y < 100;
            // Tests the diamond's bounding box, 32 by 16 either way from its centre. Cells neither
            // centred on screen nor wholly off may be drawn or not.
            const bool wholly_off =
                screen.x + 32 <= 0 || screen.x - 32 >= 200 || screen.y + 16 <= 0 || screen.y - 16 >= 100;
            if (centre_on_screen) {
                EXPECT_TRUE(drawn.contains({x, y})) << x << "," << y;
            }
            if (wholly_off) {
                EXPECT_FALSE(drawn.contains({x, y})) << x << "," << y;
            }
        }
    }
}

TEST(GridPreview, ViewBeyondTheMapDrawsNothing) {
    RecordingCanvas canvas({640, 360});
    canvas.set_view(engine::View::centred_on({5000, 5000}, canvas.size()));
    draw_grid_preview(canvas);
    EXPECT_TRUE(canvas.draws.empty());
}

}  // namespace
}  // namespace zoo

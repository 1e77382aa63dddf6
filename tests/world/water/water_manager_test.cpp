/*
 * Drives the water manager through a lake's whole life: preview, creation or refusal, restoring
 * from saved points, and removal. The fixture lays a path and an enclosure for lakes to collide
 * with and records the tooltips sent over the signal bus, so a refusal is judged by both the null
 * result and the message. Removal goes through the bus or a bulldozer overlap, and its effects are
 * read back from the tile map, the enclosure, the soundscape and the obstacle signal. Tests that
 * need unchecked lakes first turn the running game off.
 */
#include "world/water/water_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "audio/soundscape_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/overlap_world.h"
#include "services/game_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/tools/bulldozer.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using testing::rect_cells;
using TILES = TileMapRef::TILES;

// A position from cell coordinates, which need not be whole: (u, v) is the centre of cell (u, v).
Vec2 at(double u, double v) { return {32.0 * (u - v), 16.0 * (u + v)}; }

// The outline of the square of cells from (from, from) to (to, to) through their centres: five points.
std::vector<Vec2> square(Cell from, Cell to) {
    // The fifth point is the middle of the side that closes the square, because four points are
    // refused as a lake. It lies on the straight line between two corners and leaves the shape as
    // it was.
    return {at(from.x, from.y), at(to.x, from.y), at(to.x, to.y), at(from.x, to.y),
            at(from.x, (from.y + to.y) / 2.0)};
}

// `count` points on a circle of 200 px about the cell.
std::vector<Vec2> ring(int count, Cell centre) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // The first point lies at angle 0, 200 px to the right of the centre, and the start is not
        // repeated at the end. With 50 points neighbours are about 25 px apart, which leaves room
        // for the 10 px corner cuts from both ends.
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back(at(centre.x, centre.y) + Vec2{200.0 * std::cos(angle), 200.0 * std::sin(angle)});
    }
    return points;
}

// The defaulted comparison lets a whole list of tooltips be compared at once, so a surplus or
// missing message fails as well as a wrong text or place.
struct Tooltip {
    std::string text;
    std::optional<Vec2> position;
    bool operator==(const Tooltip&) const = default;
};

// A path along y = 0 with an enclosure of 8 x 8 north of it, cells (5, -12) to (12, -5).
class WaterManagerTest : public testing::WorldFixture {
  protected:
    WaterManagerTest() {
        lay(rect_cells({-15, 0}, {14, 0}), 1);
        enclosures.build_enclosure({.cells = rect_cells({5, -12}, {12, -5}),
                                    .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::SMALL)});
        play(engine::GameClock::kStepSeconds);
        // Connected after the path and enclosure are built, so messages sent while building them
        // are not recorded.
        connections.push_back(
            signal_bus().tooltip.connect([this](const std::string& text, std::optional<Vec2> position) {
                tooltips.push_back({text, position});
            }));
    }
    static Tooltip tooltip_at(const char* key, Cell cell) {
        return {tr(key), TileMapRef::cell_to_position(cell)};
    }
    // Cell (8, -8) lies within the enclosure built in the constructor, so the lookup has one to
    // find.
    Enclosure& enclosure() { return *enclosures.get_enclosure_by_cell({8, -8}); }
    void settle() { play(1.0); }

    EnclosureManager enclosures;
    WaterManager water;
    std::vector<Tooltip> tooltips;
    // Declared last and so destroyed first, while the tooltip list that the connected handler
    // writes to still exists.
    std::vector<engine::Connection> connections;
};

TEST_F(WaterManagerTest, ALakeMarksItsCellsAsWater) {
    const Lake* lake = water.create_water_body(square({-3, -6}, {-1, -4}));
    ASSERT_NE(lake, nullptr);
    EXPECT_EQ(lake->cells().size(), 9u);
    for (const Cell cell : lake->cells()) {
        EXPECT_EQ(tile_map_ref().get_tile_type(cell), TILES::WATER);
        EXPECT_EQ(water.lake_at(cell), lake);
        EXPECT_TRUE(tile_map_ref().layers().water_coverage.get_cell(cell).has_value());
    }
    // The lake keeps the points as drawn, with no corner cut, whereas its shoreline is a closed
    // line that ends where it starts.
    EXPECT_EQ(lake->line_points(), square({-3, -6}, {-1, -4}));
    EXPECT_EQ(lake->shoreline_points().front(), lake->shoreline_points().back());
    EXPECT_TRUE(tooltips.empty());
}

TEST_F(WaterManagerTest, RefusalsLeaveNothingBehind) {
    // Only the closing edge, from (-4.5, -2) back to (-6, -6), crosses another: it meets the
    // second edge near (-5.2, -3.8). A check that left out the closing edge would miss it.
    std::vector<Vec2> figure_eight{at(-6, -6), at(-6, -3), at(-3, -6), at(-3, -3), at(-4.5, -2)};
    std::vector<Vec2> into_enclosure{at(2, -8), at(4, -8), at(6, -8), at(6, -6), at(2, -6)};
    std::vector<Vec2> over_path{at(-3, -2), at(-1, -2), at(-1, 0), at(-3, 0), at(-3, -1)};
    std::vector<Vec2> over_path_inside{at(-4, -2), at(-1, -2), at(-1, 1), at(-4, 1), at(-4, -1)};
    std::vector<Vec2> around_enclosure = square({3, -14}, {14, -3});
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::optional<Tooltip> tooltip;
    };
    // The tooltip's cell shows the order of the checks. Drawn points come first: the path case
    // names the drawn (-1, 0), although (-3, 0) comes earlier column by column. Where no drawn
    // point is blocked, the covered cells decide in column order, which gives (-4, 0) for the path
    // inside and (5, -12) for the enclosure inside. Too few points or a crossing are refused
    // without a message.
    const std::vector<Case> cases{
        {"four points", {at(0, -6), at(2, -6), at(2, -4), at(0, -4)}, std::nullopt},
        {"fifty-one points", ring(51, {-10, -10}),
         tooltip_at("TOOLTIP_LAKE_TOO_BIG", TileMapRef::position_to_cell(ring(51, {-10, -10})[0]))},
        {"figure eight", figure_eight, std::nullopt},
        {"into an enclosure", into_enclosure, tooltip_at("TOOLTIP_INVALID_LAKE_POSITION", {6, -8})},
        {"a point on a path", over_path, tooltip_at("TOOLTIP_OCCUPIED_TILE", {-1, 0})},
        {"a path inside", over_path_inside, tooltip_at("TOOLTIP_OCCUPIED_TILE", {-4, 0})},
        {"an enclosure inside", around_enclosure, tooltip_at("TOOLTIP_INVALID_LAKE_POSITION", {5, -12})},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or the messages of earlier refusals would be compared too.
        tooltips.clear();
        EXPECT_EQ(water.create_water_body(c.points), nullptr) << c.name;
        EXPECT_EQ(tooltips, c.tooltip ? std::vector<Tooltip>{*c.tooltip} : std::vector<Tooltip>{}) << c.name;
    }
    EXPECT_TRUE(water.lakes().empty());
    EXPECT_TRUE(tile_map_ref().layers().water_coverage.get_used_cells().empty());
}

TEST_F(WaterManagerTest, FiftyPointsAreAccepted) {
    EXPECT_NE(water.create_water_body(ring(50, {-10, -12})), nullptr);
}

// A lake wholly inside an enclosure is allowed, unlike one that runs across its border. Naming a
// single covered cell, here (7, -9), removes all 16. The coverage layer keeps its marks
// afterwards, so it cannot tell whether a cell still holds water; the tile type can.
TEST_F(WaterManagerTest, ALakeInAnEnclosureGivesItWaterUntilItIsRemoved) {
    const Lake* lake = water.create_water_body(square({6, -11}, {9, -8}));
    ASSERT_NE(lake, nullptr);
    // Water availability is read only after a second of game time, both here and after the
    // removal.
    settle();
    EXPECT_TRUE(enclosure().water_availability());

    signal_bus().remove_lake_in_cells.emit({{7, -9}});
    settle();
    EXPECT_FALSE(enclosure().water_availability());
    EXPECT_TRUE(water.lakes().empty());
    EXPECT_EQ(tile_map_ref().get_tile_type({7, -9}), TILES::FREE);
    EXPECT_TRUE(tile_map_ref().layers().water_coverage.get_cell({7, -9}).has_value()) << "the marks stay";
}

// The lake ambience counts each lake on screen once, and a lake that goes while seen leaves the count.
TEST_F(WaterManagerTest, ALakeOnScreenCountsOnceForTheAmbience) {
    const SoundscapeManager::ScreenCount& on_screen = soundscape_manager().lakes_in_screen;
    water.create_water_body(square({-3, -6}, {-1, -4}));
    water.create_water_body(square({-9, -6}, {-7, -4}));
    for (Lake* lake : water.lakes()) {
        lake->on_visibility_entered();
        lake->on_visibility_entered();
    }
    EXPECT_EQ(on_screen.value(), 2);
    water.lakes().front()->on_visibility_exited();
    water.lakes().front()->on_visibility_exited();
    EXPECT_EQ(on_screen.value(), 1);
    // This is the second lake, which is still seen, so its removal must lower the count by itself.
    // The first has already left the count, and its repeated exit took off only one.
    signal_bus().remove_lake_in_cells.emit({{-8, -5}});
    EXPECT_EQ(on_screen.value(), 0) << "the seen lake went";
}

TEST_F(WaterManagerTest, ALakeComingOrGoingChangesTheObstacles) {
    int changes = 0;
    connections.push_back(signal_bus().obstacle_changed.connect([&changes] { ++changes; }));
    water.create_water_body(square({-3, -6}, {-1, -4}));
    EXPECT_EQ(changes, 1);
    signal_bus().remove_lake_in_cells.emit({{-3, -6}});
    // The cell is already free, so the second request removes nothing and must not announce a
    // change: one creation and one removal make two.
    signal_bus().remove_lake_in_cells.emit({{-3, -6}});
    EXPECT_EQ(changes, 2);
}

// Saved lakes come back unchecked, so two may cover the same cells.
TEST_F(WaterManagerTest, ARemovedLakeFreesOnlyTheCellsItHolds) {
    // With the game not running, the second lake is accepted although it shares the cells (-4, -6)
    // to (-4, -4) with the first.
    game_manager().game_running = false;
    const Lake* first = water.create_water_body(square({-6, -6}, {-4, -4}));
    const Lake* second = water.create_water_body(square({-4, -6}, {-2, -4}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(water.lake_at({-4, -5}), first) << "the first lake keeps a shared cell";

    signal_bus().remove_lake_in_cells.emit({{-6, -6}});
    EXPECT_EQ(tile_map_ref().get_tile_type({-6, -5}), TILES::FREE);
    EXPECT_EQ(tile_map_ref().get_tile_type({-4, -5}), TILES::WATER) << "the second lake still covers it";
    EXPECT_EQ(water.lake_at({-4, -5}), second);

    // Cell (-2, -6) belongs to the second lake alone. Once that goes, no lake holds the shared
    // cells and they become free.
    signal_bus().remove_lake_in_cells.emit({{-2, -6}});
    EXPECT_EQ(tile_map_ref().get_tile_type({-4, -5}), TILES::FREE);
    EXPECT_EQ(water.lake_at({-4, -5}), nullptr);
}

TEST_F(WaterManagerTest, OnlyTheSweepBulldozerOnTheLakeLayerRemovesALake) {
    engine::OverlapWorld overlaps;
    Bulldozer bulldozer(overlaps);
    water.set_removal_world({&overlaps, &bulldozer});
    water.create_water_body(square({-3, -6}, {-1, -4}));
    const Vec2 middle = TileMapRef::cell_to_position({-2, -5});

    // A shape on the lake's removal layer that is not the bulldozer lies over the lake throughout
    // the first update and must not remove it.
    overlaps.add({middle, engine::CircleShape{20.0}, Lake::kRemovalLayer, 0});
    bulldozer.set_bulldozer_filters(IdRefs::TOOLS::BULLDOZER_SCENERY);
    bulldozer.move_to(middle);
    overlaps.update();
    EXPECT_EQ(water.lakes().size(), 1u);

    // The same move over the same spot now removes the lake, so the filter alone makes the
    // difference. The result is read after the update that handles the overlaps.
    bulldozer.set_bulldozer_filters(IdRefs::TOOLS::BULLDOZER_WATER);
    bulldozer.move_to(middle);
    overlaps.update();
    EXPECT_TRUE(water.lakes().empty());
    EXPECT_EQ(tile_map_ref().get_tile_type({-2, -5}), TILES::FREE);
    play(engine::GameClock::kStepSeconds);
}

// The point limit is not the only cause of the invalid colour: an outline entering an enclosure,
// touching a path or crossing itself gets it too. Three points are enough for that, so an
// unfinished outline is already judged while it has too few points for a lake.
TEST_F(WaterManagerTest, ThePreviewTurnsRedOnlyAboveFiftyPoints) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        engine::Color color;
    };
    const std::vector<Case> cases{
        {"fifty points", ring(50, {-10, -12}), WaterManager::kValidPreviewColor},
        {"fifty-one points", ring(51, {-10, -12}), WaterManager::kInvalidPreviewColor},
        {"ending in an enclosure", {at(2, -8), at(4, -8), at(6, -8)}, WaterManager::kInvalidPreviewColor},
        {"over a path", {at(-3, -2), at(-1, -2), at(-1, 0)}, WaterManager::kInvalidPreviewColor},
        {"crossing",
         {at(-6, -6), at(-6, -3), at(-3, -6), at(-3, -3), at(-4.5, -2)},
         WaterManager::kInvalidPreviewColor},
    };
    for (const Case& c : cases) {
        water.draw_placeholder(c.points);
        EXPECT_EQ(water.placeholder().color, c.color) << c.name;
    }
    water.draw_placeholder(ring(50, {-10, -12}));
    // The preview shows the cut outline: the fourth point is dropped and the other 49 give two
    // points each, 98 in all.
    EXPECT_EQ(water.placeholder().points.size(), 98u);
    water.clear_placeholder();
    EXPECT_TRUE(water.placeholder().points.empty());
}

TEST_F(WaterManagerTest, ASavedLakeThatCannotBeAreIsSkipped) {
    game_manager().game_running = false;
    std::vector<Vec2> not_finite = square({-3, -6}, {-1, -4});
    // Comparisons with NaN are false, so a plain test for being beyond a limit would let this
    // point through.
    not_finite[2].x = std::numeric_limits<double>::quiet_NaN();
    std::vector<Vec2> off_the_square = square({-3, -6}, {-1, -4});
    off_the_square[1] = at(400, -6);
    for (const auto& points : {ring(51, {-10, -12}), not_finite, off_the_square})
        EXPECT_EQ(water.restore_water_body(points), nullptr);
    EXPECT_TRUE(water.lakes().empty());

    // The same outline is refused with a tooltip when created in a running game. Restoring still
    // rejects points that cannot form a lake, but not a lake that lies over a path.
    std::vector<Vec2> over_path{at(-3, -2), at(-1, -2), at(-1, 0), at(-3, 0), at(-3, -1)};
    EXPECT_NE(water.restore_water_body(over_path), nullptr) << "a loaded lake is not checked";
}

}  // namespace
}  // namespace zoo

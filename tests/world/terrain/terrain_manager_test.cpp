/*
 * Paints terrain through the fixture's terrain manager and reads the result from two layer sets,
 * ground and paint, each with a main layer and four edge layers. build_terrain() chooses the set
 * by terrain: sand goes to the ground and costs money, leaves go to the paint and are free. After
 * painting, each side between differing cells gets an edge tile on both cells, whose atlas column
 * names the side and whose row names the terrain across it. The last two tests generate whole maps
 * and check that the same edge rules hold there.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using IdRefs::DIRECTIONS;
using IdRefs::TERRAIN_TYPES;
using testing::rect_cells;

// The enum value of a terrain doubles as its row in the atlas, so these compare directly with the
// rows read from the layers.
constexpr int kGrass = static_cast<int>(TERRAIN_TYPES::GRASS);
constexpr int kSand = static_cast<int>(TERRAIN_TYPES::SAND);
constexpr int kLeaves = static_cast<int>(TERRAIN_TYPES::LEAVES);

class TerrainManagerTest : public testing::WorldFixture {
  protected:
    static const terrain_resource& terrain(TERRAIN_TYPES type) { return content_manager().terrains.at(type); }
    static TerrainLayers& ground() { return tile_map_ref().layers().terrain; }
    // Leaves are kept in the decoration layers, apart from the ground, so painting a cell leaves
    // its ground row as it was.
    static TerrainLayers& paint() { return tile_map_ref().layers().decoration; }
    // The result's x tells the side (3 north, 4 west, 5 south, 6 east) and its y is the row of the
    // terrain on the other side.
    static Cell edge_at(const TerrainLayers& set, DIRECTIONS side, Cell cell) {
        return set.edge(side).get_cell_atlas_coords(cell);
    }
};

TEST_F(TerrainManagerTest, TheGroundIsGrassOnEverySquareCell) {
    // The square runs from -45 to 44 on both axes, 90 x 90 = 8100 cells, so 45 is the first column
    // without ground.
    EXPECT_EQ(ground().main.size(), TileMapRef::kSquare.area());
    EXPECT_EQ(ground().main.get_cell_atlas_coords({-45, 44}), (Cell{0, kGrass}));
    EXPECT_FALSE(ground().main.has_cell({45, 0}));
}

TEST_F(TerrainManagerTest, GroundChargesFiveForEachCellWhoseTerrainChanges) {
    int tooltips = 0;
    // The signal is raised once for each cell charged, with that cell's price and not the total.
    // The connection is held in a variable while the painting runs.
    engine::Connection counting =
        signal_bus().money_tooltip.connect([&](double amount, bool earned, engine::Vec2) {
            EXPECT_DOUBLE_EQ(amount, 5.0);
            EXPECT_FALSE(earned);
            ++tooltips;
        });
    const std::vector<Cell> square = rect_cells({0, 0}, {3, 3});
    terrain_manager->build_terrain(square, terrain(TERRAIN_TYPES::SAND));
    // The square has 4 x 4 = 16 cells, and 16 * 5 = 80.
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 80.0);
    EXPECT_EQ(tooltips, 16);
    for (const Cell cell : square) {
        EXPECT_EQ(ground().main.get_cell_row(cell), kSand);
        // The variant column is drawn at random, so only its range from 0 to 2 can be checked.
        EXPECT_LE(ground().main.get_cell_atlas_coords(cell).x, 2);
    }

    // The same terrain again changes no cell, so nothing more is charged.
    terrain_manager->build_terrain(square, terrain(TERRAIN_TYPES::SAND));
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 80.0);

    // Past the ground's edge only the ground cells are painted and charged.
    terrain_manager->build_terrain(rect_cells({44, 10}, {46, 10}), terrain(TERRAIN_TYPES::SAND));
    // Of the three cells at x = 44, 45 and 46 only the first is ground, so 5 is added to the
    // earlier 80.
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 85.0);
    EXPECT_FALSE(ground().main.has_cell({45, 10}));
}

TEST_F(TerrainManagerTest, EachSideOfAnEdgeShowsTheOtherTerrainFadingIn) {
    terrain_manager->build_terrain(rect_cells({0, 0}, {3, 3}), terrain(TERRAIN_TYPES::SAND));
    // Follows the west and east borders of the square. On the west border the sand cell {0, y}
    // shows grass on its west side, while the grass cell {-1, y} shows sand on its east side.
    for (int y = 0; y <= 3; ++y) {
        EXPECT_EQ(edge_at(ground(), DIRECTIONS::W, {0, y}), (Cell{4, kGrass}));
        EXPECT_EQ(edge_at(ground(), DIRECTIONS::E, {-1, y}), (Cell{6, kSand}));
        EXPECT_EQ(edge_at(ground(), DIRECTIONS::E, {3, y}), (Cell{6, kGrass}));
        EXPECT_EQ(edge_at(ground(), DIRECTIONS::W, {4, y}), (Cell{4, kSand}));
    }
    // North is toward smaller y, so the cell across the north side of {1, 0} is {1, -1}.
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::N, {1, 0}), (Cell{3, kGrass}));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::S, {1, -1}), (Cell{5, kSand}));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::S, {1, 3}), (Cell{5, kGrass}));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::N, {1, 4}), (Cell{3, kSand}));
    // Nothing between two sand cells, nor on the sand inside.
    for (const DIRECTIONS side : {DIRECTIONS::E, DIRECTIONS::S, DIRECTIONS::W, DIRECTIONS::N}) {
        EXPECT_FALSE(ground().edge(side).has_cell({1, 1}));
        EXPECT_FALSE(ground().edge(side).has_cell({2, 2}));
    }
    EXPECT_FALSE(ground().edge(DIRECTIONS::E).has_cell({0, 1}));
}

TEST_F(TerrainManagerTest, EdgesStopAtTheGroundsEdge) {
    terrain_manager->build_terrain(std::vector<Cell>{{44, 0}}, terrain(TERRAIN_TYPES::SAND));
    // The sand cell has no ground to its east, so that side gets no edge on either cell. Its other
    // three neighbours are grass and give the usual edges.
    EXPECT_FALSE(ground().edge(DIRECTIONS::E).has_cell({44, 0}));
    EXPECT_FALSE(ground().edge(DIRECTIONS::W).has_cell({45, 0}));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::S, {44, 0}), (Cell{5, kGrass}));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::W, {44, 0}), (Cell{4, kGrass}));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::N, {44, 0}), (Cell{3, kGrass}));

    // A cell outside the ground is not painted, yet faces the ground beside it.
    terrain_manager->build_terrain(std::vector<Cell>{{45, 5}}, terrain(TERRAIN_TYPES::SAND));
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::W, {45, 5}), (Cell{4, kGrass}));
    // The ground cell shows sand on its east side although {45, 5} received no main tile: the edge
    // follows the terrain asked for.
    EXPECT_EQ(edge_at(ground(), DIRECTIONS::E, {44, 5}), (Cell{6, kSand}));
}

TEST_F(TerrainManagerTest, PaintIsFreeAndItsEdgesTowardUnpaintedCellsDrawNothing) {
    terrain_manager->build_terrain(std::vector<Cell>{{0, 0}}, terrain(TERRAIN_TYPES::LEAVES));
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);
    EXPECT_EQ(paint().main.get_cell_row({0, 0}), kLeaves);
    EXPECT_EQ(ground().main.get_cell_row({0, 0}), kGrass);
    // A row of -1 stands for an unpainted neighbour. The edge cell exists in the layer but has
    // nothing to draw, while the neighbour's own edge carries the leaves outward.
    EXPECT_EQ(edge_at(paint(), DIRECTIONS::E, {0, 0}), (Cell{6, -1}));
    EXPECT_EQ(edge_at(paint(), DIRECTIONS::N, {0, 0}), (Cell{3, -1}));
    EXPECT_EQ(edge_at(paint(), DIRECTIONS::W, {1, 0}), (Cell{4, kLeaves}));
    EXPECT_EQ(edge_at(paint(), DIRECTIONS::S, {0, -1}), (Cell{5, kLeaves}));
    // The ground row did not change, so painting must not create ground edges either.
    for (const TileLayer& edge : ground().edges) EXPECT_TRUE(edge.empty());
}

TEST_F(TerrainManagerTest, RemovingPaintLeavesNoEdgeAtOrFacingTheClearedCells) {
    terrain_manager->build_terrain(rect_cells({0, 0}, {2, 2}), terrain(TERRAIN_TYPES::LEAVES));
    // Punches a hole in the middle of a 3 x 3 patch, so the cleared cell has a painted neighbour
    // on each side.
    terrain_manager->remove_decoration(std::vector<Cell>{{1, 1}});
    EXPECT_FALSE(paint().main.has_cell({1, 1}));
    for (const DIRECTIONS side : {DIRECTIONS::E, DIRECTIONS::S, DIRECTIONS::W, DIRECTIONS::N}) {
        EXPECT_FALSE(paint().edge(side).has_cell({1, 1}));
    }
    // The four neighbours must also lose the edge that faces the hole, or leaves would still fade
    // toward a cell with no paint.
    EXPECT_FALSE(paint().edge(DIRECTIONS::W).has_cell({2, 1}));
    EXPECT_FALSE(paint().edge(DIRECTIONS::E).has_cell({0, 1}));
    EXPECT_FALSE(paint().edge(DIRECTIONS::N).has_cell({1, 2}));
    EXPECT_FALSE(paint().edge(DIRECTIONS::S).has_cell({1, 0}));
    EXPECT_TRUE(paint().edge(DIRECTIONS::W).has_cell({0, 1}));  // the outer edge stays

    terrain_manager->remove_decoration(rect_cells({0, 0}, {2, 2}));
    EXPECT_TRUE(paint().main.empty());
    // Clearing the rest must also drop the edges on the ring of cells outside the patch, which had
    // the leaves fading into them.
    for (const TileLayer& edge : paint().edges) EXPECT_TRUE(edge.empty());
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);
}

TEST_F(TerrainManagerTest, CoverageIsTheShareOfEachGroundRow) {
    const std::vector<Cell> area = rect_cells({0, 0}, {9, 0});
    terrain_manager->build_terrain(rect_cells({7, 0}, {9, 0}), terrain(TERRAIN_TYPES::SAND));
    terrain_manager->build_terrain(std::vector<Cell>{{0, 0}}, terrain(TERRAIN_TYPES::LEAVES));
    // Three of ten cells are sand, giving 30 percent. The leaves on {0, 0} are paint and do not
    // count, so that cell is still part of the 70 percent grass.
    EXPECT_EQ(terrain_manager->get_terrain_coverage(area),
              (std::map<int, double>{{kGrass, 70.0}, {kSand, 30.0}}));
    // A cell without ground is counted under row -1 and still takes its share: one of two cells
    // gives 50.
    EXPECT_EQ(tile_map_ref().get_terrain_coverage(std::vector<Cell>{{44, 0}, {45, 0}}),
              (std::map<int, double>{{-1, 50.0}, {kGrass, 50.0}}));
    EXPECT_TRUE(terrain_manager->get_terrain_coverage({}).empty());
}

TEST_F(TerrainManagerTest, ANewMapHasTheMainTerrainWithPatchesAndConsistentEdges) {
    const expedition_resource& savanna = content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
    const int main_row = savanna.main_terrain->atlas.y;
    const int patch_row = savanna.secondary_terrain->atlas.y;
    terrain_manager->generate_random_map(savanna);
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);

    std::map<int, int> rows;
    std::map<int, int> variants;
    for (const Cell cell : ground().main.get_used_cells()) {
        const Cell atlas = ground().main.get_cell_atlas_coords(cell);
        ++rows[atlas.y];
        ++variants[atlas.x];
    }
    // Comes before the lookups below, because operator[] on a map adds a missing key and would
    // change the size.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_GT(rows[patch_row], 5 * 5);
    EXPECT_GT(rows[main_row], rows[patch_row]);
    // Variants 0, 1 and 2 come 7/11, 28/121 and 16/121 of the time.
    const double cells = static_cast<double>(TileMapRef::kSquare.area());
    // The three shares add up to one: 77 + 28 + 16 = 121. The tolerance of 0.03 is 243 of 8100
    // cells, which leaves room for a random draw.
    EXPECT_NEAR(variants[0] / cells, 7.0 / 11.0, 0.03);
    EXPECT_NEAR(variants[1] / cells, 28.0 / 121.0, 0.03);
    EXPECT_NEAR(variants[2] / cells, 16.0 / 121.0, 0.03);

    // Every side between two ground cells of different terrains has both edges, and no other has any.
    for (const Cell cell : ground().main.get_used_cells()) {
        // Looking only east and south meets each shared side once. The facing edge on the
        // neighbour covers the other direction.
        const Cell east{cell.x + 1, cell.y};
        const Cell south{cell.x, cell.y + 1};
        for (const auto& [neighbour, side, facing] : {std::tuple{east, DIRECTIONS::E, DIRECTIONS::W},
                                                      std::tuple{south, DIRECTIONS::S, DIRECTIONS::N}}) {
            // At the rim of the square there is no neighbour, and this loop makes no claim about
            // that side.
            if (!ground().main.has_cell(neighbour)) continue;
            const int row = ground().main.get_cell_row(cell);
            const int other = ground().main.get_cell_row(neighbour);
            if (row == other) {
                EXPECT_FALSE(ground().edge(side).has_cell(cell));
                EXPECT_FALSE(ground().edge(facing).has_cell(neighbour));
            } else {
                EXPECT_EQ(ground().edge(side).get_cell_row(cell), other);
                EXPECT_EQ(ground().edge(facing).get_cell_row(neighbour), row);
            }
        }
    }
}

// The shipped regions name ground terrains only; a region that named paint would still lay it as ground.
TEST_F(TerrainManagerTest, PatchesOfAPaintTerrainAreGroundWithGroundEdges) {
    // A copy, so the changed secondary terrain does not reach the shared content.
    expedition_resource madagascar = content_manager().expeditions.at(IdRefs::EXPEDITIONS::MADAGASCAR);
    madagascar.secondary_terrain = &content_manager().terrains.at(IdRefs::TERRAIN_TYPES::LEAVES);
    // Guards the premise: if leaves were not a paint terrain, the test would prove nothing.
    ASSERT_TRUE(madagascar.secondary_terrain->is_decoration);
    terrain_manager->generate_random_map(madagascar);
    EXPECT_TRUE(paint().main.empty());
    for (const TileLayer& edge : paint().edges) EXPECT_TRUE(edge.empty());
    const std::map<int, double> coverage =
        tile_map_ref().get_terrain_coverage(ground().main.get_used_cells());
    // The leaves row turns up in the ground coverage, so the patches lie in the ground layer.
    EXPECT_TRUE(coverage.contains(madagascar.secondary_terrain->atlas.y));
    EXPECT_FALSE(ground().edges[0].empty());
}

}  // namespace
}  // namespace zoo

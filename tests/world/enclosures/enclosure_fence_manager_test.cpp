/*
 * Checks what building a fence around a set of cells costs and draws, and how its gate behaves.
 * The fixture grows one shared cell set and hands it to a single fence manager, while handlers on
 * the signal bus record the charges shown and count the cells sent for lake removal. The tests
 * compare the money balance, those records and the frames of single pieces. A gate can be placed
 * once a fence stands, and building again removes it.
 */
#include "world/enclosures/enclosure_fence_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;
using FENCE = IdRefs::FENCE_TYPES;

class EnclosureFenceManagerTest : public testing::WorldFixture {
  protected:
    EnclosureFenceManagerTest() {
        connections.push_back(signal_bus().money_tooltip.connect(
            [this](double amount, bool, engine::Vec2) { money_texts.push_back(amount); }));
        connections.push_back(signal_bus().remove_lake_in_cells.connect(
            [this](const std::vector<Cell>& cells) { lake_checks += static_cast<int>(cells.size()); }));
    }
    static const fence_resource& fence(FENCE type) { return content_manager().fences.at(type); }
    // The cells add up over calls, so a second call fences the union of both rectangles.
    void build(Cell from, Cell to, FENCE type) {
        cells.add(rect_cells(from, to));
        fences.build_enclosure_fence(cells, fence(type));
    }

    // The frame of the piece on the cell's side.
    EnclosureFence::FRAME frame_on(Cell cell, FenceSide side) const {
        for (const auto& piece : fences.fence_pieces()) {
            if (piece->piece() == FencePiece{cell, side}) return piece->frame();
        }
        ADD_FAILURE() << "no piece there";
        return EnclosureFence::FRAME::PLAIN;
    }

    EnclosureCells cells;
    engine::Object enclosure;
    EnclosureFenceManager fences{enclosure, nullptr};
    std::vector<double> money_texts;
    int lake_checks = 0;
    // Declared last, so these are destroyed before the records that the handlers write through
    // this.
    std::vector<engine::Connection> connections;
};

TEST_F(EnclosureFenceManagerTest, EachBorderCellIsChargedOnceInTheEnclosuresLife) {
    const double cost = fence(FENCE::CORRAL).segment_cost;
    ASSERT_GT(cost, 0.0);
    const double start = money();
    // The middle one of the nine cells has no open side, which leaves 8 to pay for. The 4 corners
    // carry two pieces and the other 4 carry one, 12 in all.
    build({0, 0}, {2, 2}, FENCE::CORRAL);
    EXPECT_DOUBLE_EQ(money(), start - 8 * cost);
    EXPECT_EQ(money_texts, std::vector<double>(8, cost));
    EXPECT_EQ(lake_checks, 8);
    EXPECT_EQ(fences.fence_pieces().size(), 12u) << "three on each side";

    // The 3 x 4 shape has 10 border cells, but 11 have been paid for: {1, 2} was on the border
    // before, is inside now and gets no refund.
    build({0, 3}, {2, 3}, FENCE::CORRAL);  // one more row to the south
    EXPECT_DOUBLE_EQ(money(), start - 11 * cost) << "only the new south edge";
    fences.build_enclosure_fence(cells, fence(FENCE::STEEL));
    EXPECT_DOUBLE_EQ(money(), start - 11 * cost) << "a new type charges nothing";
}

TEST_F(EnclosureFenceManagerTest, AFenceBuiltBeforeTheGameRunsCostsNothing) {
    game_manager().game_running = false;
    const double start = money();
    build({0, 0}, {4, 4}, FENCE::STEEL);
    EXPECT_DOUBLE_EQ(money(), start);
    EXPECT_TRUE(money_texts.empty()) << "and shows no cost";
}

TEST_F(EnclosureFenceManagerTest, TheGateAndItsDoor) {
    build({0, 0}, {2, 2}, FENCE::SMALL);
    // The result is the cell just outside the gate, while entrance_node holds the fence cell
    // itself.
    EXPECT_EQ(fences.place_entrance({1, 0}), (Cell{1, -1}));
    EXPECT_EQ(fences.place_entrance({0, 0}), std::nullopt) << "a corner";
    ASSERT_TRUE(fences.entrance_node()) << "a refusal changes nothing";
    EXPECT_EQ(fences.entrance_node()->cell, (Cell{1, 0}));
    EXPECT_EQ(frame_on({1, 0}, FenceSide::NORTH), EnclosureFence::FRAME::GATE);

    using enum EnclosureFence::FRAME;
    fences.open_door();
    play(1.5);
    fences.open_door();
    EXPECT_EQ(frame_on({1, 0}, FenceSide::NORTH), OPEN_GATE) << "overlapping openings show no other row";
    // Now 2.6 seconds after the first opening and 1.1 after the second. The next check comes 2.6
    // seconds after the second, when the door has closed.
    play(1.1);
    EXPECT_TRUE(fences.is_door_open()) << "the second opening still runs";
    EXPECT_EQ(frame_on({1, 0}, FenceSide::NORTH), OPEN_GATE);
    play(1.5);
    EXPECT_FALSE(fences.is_door_open());
    EXPECT_EQ(frame_on({1, 0}, FenceSide::NORTH), GATE);

    EXPECT_EQ(fences.place_entrance({2, 1}), (Cell{3, 1}));
    EXPECT_EQ(frame_on({1, 0}, FenceSide::NORTH), PLAIN) << "the old gate is a plain piece again";
    EXPECT_EQ(frame_on({2, 1}, FenceSide::EAST), GATE);

    fences.build_enclosure_fence(cells, fence(FENCE::SMALL));
    EXPECT_FALSE(fences.entrance_node()) << "a rebuild takes the gate down; the enclosure places it again";
}

}  // namespace
}  // namespace zoo

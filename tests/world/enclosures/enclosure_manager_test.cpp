/*
 * Drives the enclosure manager through building, merging, splitting and moving a gate, and
 * compares the result with the enclosures registered in the zoo manager. The build helper plays
 * one clock step before a test looks, since part of the work is done at the end of a step. A
 * handler keeps the confirmation callbacks instead of answering them, so a test chooses when, and
 * after which other changes, an answer arrives.
 */
#include "world/enclosures/enclosure_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "services/zoo_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;
using FENCE = IdRefs::FENCE_TYPES;

// Enclosures of 6 x 6 north of a path along y = 0.
class EnclosureManagerTest : public testing::WorldFixture {
  protected:
    EnclosureManagerTest() {
        lay(rect_cells({-15, 0}, {14, 0}), 1);
        connections.push_back(signal_bus().open_confirmation_popup.connect(
            [this](const ConfirmationCallback& callback, const std::string&, const ConfirmationData&) {
                questions.push_back(callback);
            }));
    }
    // Gives the address of the entry in the content table, so comparing it with fence_res() checks
    // for the same entry, not for equal values.
    static const fence_resource* fence(FENCE type) { return &content_manager().fences.at(type); }
    void build(Cell from, Cell to, FENCE type) {
        manager.build_enclosure({.cells = rect_cells(from, to), .fence = fence(type)});
        play(engine::GameClock::kStepSeconds);
    }
    std::vector<int> ids() const {
        std::vector<int> found;
        // Follows the registry's iteration order, which the expected lists take to be ascending.
        for (const auto& [id, entry] : zoo_manager().zoo_enclosures()) found.push_back(id);
        return found;
    }

    EnclosureManager manager;
    std::vector<ConfirmationCallback> questions;
    std::vector<engine::Connection> connections;
};

TEST_F(EnclosureManagerTest, NewEnclosuresMergeThroughABridgeAndSplitWhenCut) {
    build({-15, -6}, {-10, -1}, FENCE::SMALL);
    // Column -9 stays free between the two, so they share no side and remain separate.
    build({-8, -6}, {-3, -1}, FENCE::CORRAL);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.get_enclosure_by_cell({-12, -3})->id(), 1);
    EXPECT_EQ(manager.get_enclosure_by_cell({-9, -3}), nullptr);

    double money = finance_manager().current_money();
    // Columns -10 to -8 by rows -4 and -3 make 6 cells, 4 of which already belong to the two
    // enclosures; {-9, -4} and {-9, -3} are new.
    build({-10, -4}, {-8, -3}, FENCE::SMALL);  // the bridge
    EXPECT_EQ(ids(), (std::vector<int>{1})) << "the corral is absorbed into the first";
    EXPECT_DOUBLE_EQ(money - finance_manager().current_money(), 2 * fence(FENCE::SMALL)->segment_cost)
        << "only the bridge's two new cells: the corral's fence was paid";
    EXPECT_EQ(manager.get_enclosure_by_cell({-5, -3})->id(), 1);
    EXPECT_TRUE(questions.empty()) << "the same fence: nothing to ask";

    money = finance_manager().current_money();
    manager.remove_enclosure_cells(rect_cells({-9, -4}, {-9, -3}));
    play(engine::GameClock::kStepSeconds);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money) << "both parts were fenced and paid before";
    // Id 2 went with the absorbed corral and is not handed out again.
    EXPECT_EQ(ids(), (std::vector<int>{1, 3})) << "the part that fell away is a new enclosure";
    EXPECT_EQ(manager.get_enclosure_by_cell({-5, -3})->id(), 3);
    EXPECT_EQ(manager.get_enclosure_by_cell({-12, -3})->id(), 1);
    EXPECT_EQ(manager.get_enclosure_by_cell({-9, -3}), nullptr);
    EXPECT_TRUE(manager.get_enclosure_by_cell({-5, -3})->entrance_door_cell()) << "it finds its own gate";
}

TEST_F(EnclosureManagerTest, AFenceChangeIsAskedAndAnswersAnEnclosureOnlyWhileItLasts) {
    build({0, -6}, {5, -1}, FENCE::SMALL);
    // Column 5 is already owned, so the 12 cells asked for add 6 to the 36 there.
    build({5, -6}, {6, -1}, FENCE::STEEL);  // an extension over its east column, with another fence
    ASSERT_EQ(questions.size(), 1u);
    Enclosure* enclosure = manager.get_enclosure_by_cell({0, -6});
    EXPECT_EQ(enclosure->fence_res(), fence(FENCE::SMALL)) << "the merge keeps its fence until the answer";
    EXPECT_EQ(enclosure->cells().size(), 42u);
    questions.front()({});
    EXPECT_EQ(enclosure->fence_res(), fence(FENCE::STEEL));

    // Leaves a second question open, to be answered after its enclosure has gone. The enclosure
    // pointer is not used once the manager has dropped it.
    build({6, -6}, {7, -1}, FENCE::CONCRETE);
    ASSERT_EQ(questions.size(), 2u);
    manager.remove_enclosure_cells(enclosure->cells().ordered());
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(manager.enclosure_count(), 0u);
    questions.back()({});  // nothing left to change
}

TEST_F(EnclosureManagerTest, TheEntranceToolKeepsTheGateWhenTheCellRefuses) {
    build({0, -6}, {5, -1}, FENCE::SMALL);
    Enclosure& enclosure = *manager.get_enclosure_by_cell({0, -6});
    // A copy, so the later comparison is with the gate's cell from before the request.
    const auto gate = enclosure.entrance_door_cell();
    ASSERT_TRUE(gate);
    manager.place_entrance(TileMapRef::cell_to_position({0, -6}));  // a corner
    EXPECT_EQ(enclosure.entrance_door_cell(), gate);
    manager.place_entrance(TileMapRef::cell_to_position({-1, -3}));  // beside the west side: its neighbour
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{0, -3}));
}

}  // namespace
}  // namespace zoo

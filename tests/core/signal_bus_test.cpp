/*
 * The tests raise events on a local bus and compare what the handlers wrote into captured locals
 * once emit has returned. This works because handlers run inside the emit call, so no loop or
 * clock has to be stepped. The last test leaves the bus and checks when a tool payload counts as
 * empty.
 */
#include "core/signal_bus.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using engine::Connection;
using zoo::SignalBus;
using zoo::ToolData;
namespace IdRefs = zoo::IdRefs;

// The bus is nothing but its events, all of one size.
static_assert(sizeof(SignalBus) == 88 * sizeof(engine::Signal<>), "the bus carries 88 events");

namespace {

TEST(SignalBus, PayloadReachesHandlersInSubscriptionOrderWithBoundValuesLast) {
    // Both handlers append to one vector, so the order of its entries is the order in which they
    // were called.
    SignalBus bus;
    std::vector<std::string> calls;
    Connection first =
        bus.tool_selected.connect([&](IdRefs::TOOLS tool, const std::optional<ToolData>& data) {
            // A failed ASSERT returns from the lambda only, not from the test. The missing entry
            // then makes the final comparison fail as well.
            ASSERT_TRUE(data.has_value());
            calls.push_back("first " + std::string(IdRefs::name_of(tool)) + " " +
                            std::to_string(data->staff_id.value_or(-1)));
        });
    // The string given after the handler is bound to the connection and arrives as the third
    // parameter, behind the two emitted values.
    Connection second = bus.tool_selected.connect(
        [&](IdRefs::TOOLS tool, const std::optional<ToolData>& data, const std::string& tag) {
            ASSERT_TRUE(data.has_value());
            calls.push_back(tag + " " + std::string(IdRefs::name_of(tool)) + " " +
                            std::string(IdRefs::name_of(data->staff_type.value())));
        },
        std::string("second"));

    bus.tool_selected.emit(IdRefs::TOOLS::SELECT_STATION,
                           ToolData{.staff_id = 3, .staff_type = IdRefs::STAFF_TYPES::ZOOKEEPER});

    EXPECT_EQ(calls, (std::vector<std::string>{"first SELECT_STATION 3", "second SELECT_STATION ZOOKEEPER"}));
}

TEST(SignalBus, ConfirmationRunsTheAskersCallbackWithItsData) {
    SignalBus bus;
    // The confirmation host keeps the question and confirms at once.
    std::string asked;
    Connection host = bus.open_confirmation_popup.connect([&](const zoo::ConfirmationCallback& callback,
                                                              const std::string& question,
                                                              const zoo::ConfirmationData& data) {
        asked = question;
        callback(data);
    });
    // Starts empty, so a callback that is never run cannot pass for one that delivered 7.
    std::optional<int> removed_product;
    // Control goes from emit to the host and from there straight into this callback, which stores
    // the 7 found under "id" before emit returns.
    bus.open_confirmation_popup.emit(
        [&](const zoo::ConfirmationData& data) { removed_product = data.at("id"); }, "Remove this product?",
        zoo::ConfirmationData{{"id", 7}});
    EXPECT_EQ(asked, "Remove this product?");
    EXPECT_EQ(removed_product, 7);
}

TEST(SignalBus, EventsWithoutHandlersCanBeRaised) {
    SignalBus bus;
    bus.game_stopped.emit();
    bus.animal_bought.emit();
    bus.enclosure_removed.emit();
    bus.tooltip_with_pos.emit();
    bus.activate_quest_giver.emit();
    bus.follow_camera_to.emit(engine::Vec2{10.0, -4.5});
    bus.focus_lost.emit();
    bus.enclosure_built.emit();
    bus.animal_unlocked.emit();
    bus.quest_started.emit();
    bus.quest_objective_completed.emit();
    bus.instantiating_main_menu.emit();
    EXPECT_EQ(bus.follow_camera_to.handler_count(), 0u);
}

// Presence decides, not value: a staff_id of 0 is still a payload, so a check that treated 0 as
// unset would break the second expectation.
TEST(ToolData, EmptyOnlyWithoutAnyPayload) {
    EXPECT_TRUE(ToolData{}.empty());
    EXPECT_FALSE(ToolData{.staff_id = 0}.empty());
    EXPECT_FALSE(ToolData{.staff_type = IdRefs::STAFF_TYPES::ZOOKEEPER}.empty());
}

}  // namespace

/*
 * Checks the screen that describes a visitor group, using groups built from a saved record with
 * known needs, animals and purchases. Some tests construct the screen directly and read its
 * values. Others emit the open signal and let a popup manager build it, which also shows how the
 * screen closes once its group has left or been freed. The fixture writes close and camera signals
 * into one list, so that their order can be compared.
 */
#include "ui/peep_group_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "peeps/group_fixture.h"
#include "services/display_manager.h"
#include "ui/popup_manager.h"

namespace zoo::testing {
namespace {

using SPECIES = IdRefs::ANIMAL_SPECIES;
using PRODUCTS = IdRefs::PRODUCTS;

class PeepGroupScreenTest : public GroupFixture {
  protected:
    // Both handlers append to the same list. The followed object is compared with shown when the
    // signal arrives, so the group made last by group_of() is the one that counts.
    PeepGroupScreenTest() {
        SignalBus& bus = signal_bus();
        connections.push_back(bus.popup_closed.connect([this] { events.push_back("closed"); }));
        connections.push_back(bus.camera_follow.connect([this](engine::Object* followed) {
            events.push_back(followed == shown ? "follow group" : "follow other");
        }));
    }

    // A set-up group of `members` from a saved record: what the screen shows of it is known.
    PeepGroup& group_of(int members, std::vector<const product_resource*> bought = {}) {
        // Fixed values that the tests compare against: id 7 becomes "Group #7", for example, and
        // the two observed species become a seen count of 2.
        PeepGroupRecord record;
        record.id = 7;
        record.spawn_location = peeps().spawn_location;
        record.peep_count = members;
        record.needs_hunger = 40.0;
        record.needs_toilet = 75.0;
        record.needs_rest = 20.0;
        record.observed_animals = {SPECIES::CAPYBARA, SPECIES::RED_PANDA};
        record.favorite_animal = SPECIES::RED_PANDA;
        record.min_product_level = 2;
        record.min_utility_score_tolerance = 1.0;
        record.spent_money = 12.5;
        // The list was taken by value, so it can be moved into the record without touching the
        // caller's copy.
        record.bought_items = std::move(bought);
        PeepGroup* group = peeps().instantiate_peep_group(record);
        // Setting up takes game time. The extra step makes sure that kSetUpSeconds has fully
        // passed before a screen reads the group.
        play(PeepGroup::kSetUpSeconds + engine::GameClock::kStepSeconds);
        // Must be set before a test triggers the camera signal, or the handler would report
        // "follow other".
        shown = group;
        return *group;
    }

    // The result may be null when the id is not found, so callers check it before use.
    static const product_resource* product(PRODUCTS id) { return content_manager().products.find(id); }

    // Registers just this screen, through the same function that its header offers, so a popup
    // manager built from the result can open group screens and nothing else.
    PopupTemplates templates() {
        PopupTemplates made;
        add_peep_group_screen(made, display_manager());
        return made;
    }

    std::vector<std::string> events;
    // Declared after events, so the connections are destroyed before the list that their handlers
    // write to.
    std::vector<engine::Connection> connections;
    // Used only to compare addresses and never followed, so it may outlast the group it points to.
    const PeepGroup* shown = nullptr;
};

struct ToleranceCase {
    double tolerance;
    const char* key;
};

TEST_F(PeepGroupScreenTest, CostToleranceLabelsKeepTheirBoundsInMedium) {
    const ToleranceCase cases[] = {{1.26, "LOW"},   {1.25, "MEDIUM"}, {1.0, "MEDIUM"},
                                   {0.9, "MEDIUM"}, {0.89, "HIGH"},   {0.2, "HIGH"}};
    PeepGroup& group = group_of(2);
    for (const ToleranceCase& tolerance : cases) {
        group.min_utility_score_tolerance = tolerance.tolerance;
        // Built anew for each value, because an open screen keeps showing the group as it was when
        // opened.
        const PeepGroupScreen screen(display_manager(), group);
        EXPECT_EQ(screen.cost_tolerance(), tolerance.key) << tolerance.tolerance;
    }
}

TEST_F(PeepGroupScreenTest, EachProductBoughtShowsOncePerMemberInAColumnPerMember) {
    const product_resource* cone = product(PRODUCTS::ICE_CREAM_CONE);
    const product_resource* shake = product(PRODUCTS::MILK_SHAKE);
    // Stops before a null product can get into the group's record.
    ASSERT_TRUE(cone && shake);
    const PeepGroupScreen screen(display_manager(), group_of(3, {cone, shake}));
    EXPECT_EQ(screen.budget_columns(), 3);
    // Two products for three members give six pictures, grouped by product in the order of
    // purchase.
    EXPECT_EQ(screen.budget_pictures(),
              (std::vector<const product_resource*>{cone, cone, cone, shake, shake, shake}));

    const PeepGroupScreen empty(display_manager(), group_of(4));
    EXPECT_TRUE(empty.budget_pictures().empty());
}

TEST_F(PeepGroupScreenTest, ShowsTheGroupAsItWasWhenOpened) {
    PeepGroup& group = group_of(3);
    // The record leaves the wanted animals unset, so they are filled in here, before the screen is
    // built.
    group.group_desired_animals = {SPECIES::JAGUAR};
    group.add_thought(IdRefs::PEEP_THOUGHTS::SEEN_FAVORITE_ANIMAL, {{"0", "Red Panda"}});
    const PeepGroupScreen screen(display_manager(), group);
    // These changes come after the screen was built. It must go on showing a hunger of 40 and the
    // one thought.
    group.set_needs_hunger(90.0);
    group.thoughts.clear();

    EXPECT_EQ(screen.group_name(), "Group #7");
    EXPECT_EQ(screen.member_count(), 3);
    EXPECT_DOUBLE_EQ(screen.hunger(), 40.0);
    EXPECT_DOUBLE_EQ(screen.toilet(), 75.0);
    EXPECT_DOUBLE_EQ(screen.rest(), 20.0);
    EXPECT_EQ(screen.species_seen_count(), 2);
    // The amount is printed without padding: 12.5 and not 12.50.
    EXPECT_EQ(screen.money_spent_text(), "12.5");
    EXPECT_EQ(screen.product_level_stars(), 2);
    ASSERT_TRUE(screen.favorite_species());
    EXPECT_EQ(screen.favorite_species()->id, SPECIES::RED_PANDA);
    // The size is asserted first, because the next check indexes into the list.
    ASSERT_EQ(screen.seen_species().size(), 2u);
    EXPECT_EQ(screen.seen_species()[1]->id, SPECIES::RED_PANDA);
    ASSERT_EQ(screen.wanted_species().size(), 1u);
    EXPECT_EQ(screen.wanted_species()[0]->id, SPECIES::JAGUAR);
    EXPECT_EQ(screen.thought_lines(),
              std::vector<std::string>{"We saw our favourite animal, the Red Panda!"});
    EXPECT_EQ(screen.shown_tab(), PeepGroupScreen::kInfoTab);
}

TEST_F(PeepGroupScreenTest, TheDebugPanelShowsOnlyInDebugMode) {
    PeepGroup& group = group_of(2);
    // This screen is a temporary and is gone before debug mode is switched on, so the next one
    // starts with the flag set.
    EXPECT_FALSE(PeepGroupScreen(display_manager(), group).debug_panel_visible());
    game_manager().is_debug_mode = true;
    const PeepGroupScreen screen(display_manager(), group);
    EXPECT_TRUE(screen.debug_panel_visible());
    // The group has no shops to list, so both key lines end after the colon and the target reads
    // none.
    EXPECT_EQ(screen.debug_lines(),
              (std::vector<std::string>{
                  "Zoo manager restaurant keys: ", "Zoo manager eatery keys: ", "Target shop: none"}));
}

TEST_F(PeepGroupScreenTest, GoToClosesAndThenTheCameraFollowsTheGroup) {
    PeepGroupScreen screen(display_manager(), group_of(2));
    screen.on_go_to_pressed();
    // The two presses together may yield one close and one follow, with the close first.
    screen.on_close_pressed();
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "follow group"}));
}

TEST_F(PeepGroupScreenTest, PortraitHasOneColumnAndTheDefaultPortraitSize) {
    PeepGroupScreen screen(display_manager(), group_of(2));
    screen.apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS::PORTRAIT);
    EXPECT_EQ(screen.grid_columns(), 1);
    EXPECT_EQ(screen.minimum_size(), display_manager().default_popup_v_size());
    // The same screen is turned back, which shows that the portrait layout leaves nothing behind.
    screen.apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE);
    EXPECT_EQ(screen.grid_columns(), 2);
    EXPECT_EQ(screen.minimum_size(), display_manager().default_popup_h_size());
}

// Through the popup manager, as a tap on the group's bubble opens it.
TEST_F(PeepGroupScreenTest, TheGroupsTapOpensItsScreen) {
    // Has to exist before the signal is emitted, since it opens screens in answer to the bus.
    PopupManager popups(display_manager(), templates());
    PeepGroup& group = group_of(2);
    signal_bus().open_popup.emit(std::nullopt, &group);
    const auto* screen = dynamic_cast<const PeepGroupScreen*>(popups.opened_popup());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->group(), &group);
    // A screen whose group is still there must not close by itself.
    play(1.0);
    EXPECT_EQ(popups.opened_popup(), screen);
}

TEST_F(PeepGroupScreenTest, AGroupThatHasLeftClosesItsScreenOnTheNextStep) {
    PopupManager popups(display_manager(), templates());
    PeepGroup& group = group_of(2);
    // The group has left before the request. The screen still opens, and closes itself when the
    // next step runs.
    group.leave_zoo();
    signal_bus().open_popup.emit(std::nullopt, &group);
    ASSERT_TRUE(dynamic_cast<const PeepGroupScreen*>(popups.opened_popup()));
    play(engine::GameClock::kStepSeconds);
    EXPECT_FALSE(popups.opened_popup());
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(PeepGroupScreenTest, AGroupFreedWhileItsScreenIsOpenClosesIt) {
    PopupManager popups(display_manager(), templates());
    PeepGroup& group = group_of(2);
    signal_bus().open_popup.emit(std::nullopt, &group);
    // The reference must not be used after this call. The screen is still open at this point and
    // has to cope with its group being gone.
    peeps().free_group(group);
    play(0.1);
    EXPECT_FALSE(popups.opened_popup());
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

}  // namespace
}  // namespace zoo::testing

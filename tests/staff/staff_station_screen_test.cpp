/*
 * Tests the station screen with its candidate list and member rows, and the ledger's row for one
 * member. The fixture turns bus signals into lines of text in events, so a test can compare both
 * what was announced and in which order. Hiring goes from the screen's hire slot to the candidate
 * list, whose choice creates the member and rebuilds the rows. Firing from a station row and
 * deleting a station pass through the confirmation host instead, and nothing is removed until the
 * question is accepted. Rows and lists are replaced as staff change, so tests fetch them again
 * after such a step.
 */
#include "staff/staff_station_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/input_bindings.h"
#include "engine/input_router.h"
#include "engine/log.h"
#include "engine/translator.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "staff/staff_fixture.h"
#include "staff/staff_ledger_row.h"
#include "ui/confirmation_host.h"

namespace zoo {
namespace {

using IdRefs::STAFF_TYPES;

// Recorded events and expected ones both go through this function, so the way std::to_string
// prints coordinates can't make them differ.
std::string position_text(engine::Vec2 at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

// A path along y = 0 with a zookeeper station and a social-media building north of it, the questions the
// screens ask and the screen-facing bus events in order.
class StaffStationScreenTest : public testing::StaffFixture {
  protected:
    // The member initialisers run before this body, so both stations already stand when the path
    // is laid, and nothing signalled while they were built reaches events.
    StaffStationScreenTest() {
        lay(testing::rect_cells({-4, 0}, {16, 0}), 1);
        staff_manager().generate_chief_zookeeper();
        // Fills the lists that candidates() and the screen's candidate list read; without it there
        // would be nobody to hire.
        staff_manager().generate_hire_list();
        SignalBus& bus = signal_bus();
        connections.push_back(bus.popup_closed.connect([this] { events.push_back("popup_closed"); }));
        connections.push_back(bus.move_camera_to.connect(
            [this](engine::Vec2 at) { events.push_back("move_camera_to " + position_text(at)); }));
        connections.push_back(bus.open_popup.connect([this](std::optional<engine::Vec2>,
                                                            engine::Object* shown) {
            // The cast gives null for a null object as well as for another type, so both are
            // recorded as "other".
            events.push_back(std::string("open_popup ") + (dynamic_cast<Staff*>(shown) ? "staff" : "other"));
        }));
        connections.push_back(bus.tool_selected.connect([this](IdRefs::TOOLS tool,
                                                               const std::optional<ToolData>& data) {
            // The fallbacks -1 and JANITOR stand for absent fields and differ from what the move
            // test expects, so "SELECT_STATION 0 ZOOKEEPER" shows that id and type were really
            // sent.
            events.push_back("tool_selected " + std::string(IdRefs::name_of(tool)) + " " +
                             std::to_string(data->staff_id.value_or(-1)) + " " +
                             std::string(IdRefs::name_of(data->staff_type.value_or(STAFF_TYPES::JANITOR))));
        }));
    }

    // Returns a reference to the manager's live list. Hiring takes an entry out of it, so a record
    // needed afterwards has to be copied first.
    static const std::vector<StaffData>& candidates(STAFF_TYPES type) {
        return staff_manager().available_to_hire().at(type);
    }
    // The one open question, answered yes; false when none was asked.
    bool confirm() {
        const std::vector<ConfirmationPopup*> asked = confirmations.popups();
        // Two open questions fail just as none does, so a question asked twice by mistake is not
        // quietly accepted.
        if (asked.size() != 1) return false;
        asked.front()->accept();
        return true;
    }
    // Hires the first candidate through the screen's hire slot and candidate list.
    static void hire_first(StaffStationScreen& screen) {
        screen.on_hire_pressed();
        // A failed ASSERT leaves this helper but not the calling test, and it needs a void return
        // type, which is why this function returns nothing while confirm returns a bool.
        ASSERT_NE(screen.candidate_list(), nullptr);
        screen.candidate_list()->on_candidate_pressed(0);
    }

    ConfirmationHost confirmations;
    // References to stations that a test may remove; after a removal the tests go by a copied id
    // or by the screen's station() instead.
    StaffStation& keepers = station_at({2, -1});
    StaffStation& social =
        station_at({8, -1}, IdRefs::DIRECTIONS::E, IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING);
    std::vector<std::string> events;
};

TEST_F(StaffStationScreenTest, TitleUpkeepAndTabsByKindOfStation) {
    const StaffStationScreen keeper_screen(keepers);
    EXPECT_EQ(keeper_screen.title(), tr(keepers.building_res->tr_name));
    const std::vector<std::string> upkeep{
        Helpers::money_text(std::llround(keepers.building_res->base_maintenance))};
    // Makes sure the upkeep text compared next holds a real amount, not a zero that a missing
    // value could also produce.
    ASSERT_GT(keepers.building_res->base_maintenance, 0.0);
    EXPECT_EQ(keeper_screen.maintenance_text(), engine::format(tr("UI_BUILDING_MAINTENANCE"), upkeep));
    EXPECT_FALSE(keeper_screen.marketing_button_visible());
    EXPECT_EQ(keeper_screen.hire_key(), "UI_ZOOKEEPER_STATION_HIRE");
    EXPECT_EQ(keeper_screen.shown_tab(), StaffStationScreen::TABS::STAFF);

    StaffStationScreen social_screen(social);
    EXPECT_TRUE(social_screen.marketing_button_visible());
    EXPECT_EQ(social_screen.hire_key(), "UI_SOCIAL_MEDIA_STATION_HIRE");
    EXPECT_EQ(social_screen.shown_tab(), StaffStationScreen::TABS::STAFF);
    // The marketing station also opens on its staff tab, so the other tab is reached by a press.
    social_screen.on_tab_pressed(StaffStationScreen::TABS::MARKETING);
    EXPECT_EQ(social_screen.shown_tab(), StaffStationScreen::TABS::MARKETING);
}

TEST_F(StaffStationScreenTest, HiringFromTheCandidateListFillsTheSlotsAndLocksDelete) {
    StaffStationScreen screen(keepers);
    EXPECT_TRUE(screen.member_rows().empty());
    EXPECT_EQ(screen.hire_slots(), 2);
    EXPECT_TRUE(screen.delete_enabled());

    screen.on_hire_pressed();
    const CandidateList* list = screen.candidate_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 3u);
    // A copy on purpose: the choice below removes this candidate, and a reference into the list
    // would then show somebody else.
    const StaffData first = candidates(STAFF_TYPES::ZOOKEEPER).front();
    const CandidateRow& row = list->rows().front();
    EXPECT_EQ(row.name, first.personal_name);
    EXPECT_EQ(row.age_text, tr("UI_STAFF_AGE") + ": " + std::to_string(first.age));
    EXPECT_EQ(row.experience_text,
              tr("UI_STAFF_MONTHS_OF_EXPERIENCE") + ": " + std::to_string(first.months_of_experience));
    // The asking price is 200 above the record's expected salary, and the same sum becomes the pay
    // on hiring: with an expected 1000 the row reads 1200 and the new member earns 1200.
    EXPECT_EQ(row.salary_text,
              tr("UI_STAFF_EXPECTED_SALARY") + ": " + std::to_string(first.expected_salary + 200));
    EXPECT_EQ(row.kind_key, "UI_STAFF_ZOOKEEPER");

    screen.candidate_list()->on_candidate_pressed(0);
    EXPECT_EQ(screen.candidate_list(), nullptr) << "the list goes on a choice";
    ASSERT_EQ(screen.member_rows().size(), 1u);
    const Staff* hired = screen.member_rows().front()->member();
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->staff_data.personal_name, first.personal_name);
    EXPECT_EQ(hired->staff_data.current_salary(), first.expected_salary + 200);
    EXPECT_EQ(candidates(STAFF_TYPES::ZOOKEEPER).size(), 2u);
    // Free slots are the station's two places less the staff it lists, so they go 2, 1, 0 over the
    // two hires.
    EXPECT_EQ(screen.hire_slots(), 1);
    EXPECT_FALSE(screen.delete_enabled());

    hire_first(screen);
    EXPECT_EQ(screen.member_rows().size(), 2u);
    EXPECT_EQ(screen.hire_slots(), 0);
    screen.on_hire_pressed();
    EXPECT_EQ(screen.candidate_list(), nullptr) << "a full station opens no list";
    // With staff in the station the slot does nothing, so not even a question appears.
    screen.on_delete_pressed();
    EXPECT_TRUE(confirmations.popups().empty());
}

TEST_F(StaffStationScreenTest, TheCandidateListFollowsTheMonthsRenewalAndTheDebugAction) {
    StaffStationScreen screen(social);
    screen.on_hire_pressed();
    // Held across all the renewals below, so the open list has to refresh its rows in place rather
    // than be replaced.
    CandidateList& list = *screen.candidate_list();
    EXPECT_EQ(list.staff_type(), STAFF_TYPES::SOCIAL_MEDIA);
    EXPECT_EQ(list.rows().front().kind_key, "UI_STAFF_SOCIAL_MEDIA");

    for (int month = 0; month < 12; ++month) {
        // Rows point at records inside the manager's list, which a new month may rebuild.
        // Comparing addresses, not just names, shows that no row still points at an old record;
        // the size is asserted first because the loop indexes both lists.
        time_manager().on_pass_month.emit();
        const auto& shown = list.rows();
        ASSERT_EQ(shown.size(), candidates(STAFF_TYPES::SOCIAL_MEDIA).size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].record, &candidates(STAFF_TYPES::SOCIAL_MEDIA)[i]);
    }

    staff_manager().reset();  // empty hire lists
    // Emitted by hand so that the open list reads the emptied data again.
    staff_manager().staff_list_changed.emit();
    EXPECT_TRUE(list.is_empty());
    // Row 0 does not exist here; the press must be ignored, and the test passes by getting through
    // it.
    list.on_candidate_pressed(0);

    const engine::ActionInput update{std::string(engine::action::kDebugUpdatePopup)};
    // Sent through the input router as a key press would be. The first time debug mode is off and
    // the list stays empty; the second time the same action brings back three candidates.
    input_router().route(update, {});
    EXPECT_TRUE(list.is_empty()) << "only in debug mode";
    game_manager().is_debug_mode = true;
    input_router().route(update, {});
    EXPECT_EQ(list.rows().size(), 3u);
}

TEST_F(StaffStationScreenTest, FiringFromARowAsksFirstThenRebuildsTheList) {
    StaffStationScreen screen(keepers);
    hire_first(screen);
    hire_first(screen);
    StaffMemberRow& row = *screen.member_rows().front();
    // Name and id are copied while the row and its member still exist, as both are needed after
    // the firing.
    const std::string name = row.name();
    const int id = row.member()->staff_data.id;
    EXPECT_EQ(row.happiness(), HAPPINESS_PICTURES::MEDIUM) << "a new hire starts at 1.4";

    row.on_fire_pressed();
    ASSERT_EQ(confirmations.popups().size(), 1u);
    const std::vector<std::string> named{name};
    EXPECT_EQ(confirmations.popups().front()->text(), engine::format(tr("POPUP_CONFIRM_FIRING"), named));
    // Refusing must leave the member employed, so the lookup by id still finds it.
    confirmations.popups().front()->refuse();
    EXPECT_NE(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, id), nullptr);

    // The row is fetched again rather than reusing the earlier reference, because the screen
    // rebuilds its rows when the staff change.
    screen.member_rows().front()->on_fire_pressed();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, id), nullptr);
    EXPECT_EQ(screen.member_rows().size(), 1u);
    EXPECT_EQ(screen.hire_slots(), 1);
    screen.member_rows().front()->on_fire_pressed();
    ASSERT_TRUE(confirm());
    EXPECT_TRUE(screen.member_rows().empty());
    EXPECT_TRUE(screen.delete_enabled()) << "firing the last member";
    // Lets time run with the screen still open on the emptied station, so anything put off by the
    // firings happens while the test is watching.
    play(0.1);
}

TEST_F(StaffStationScreenTest, MoveSelectsTheStationToolAndHidesTheScreenGoToOpensTheMember) {
    StaffStationScreen screen(keepers);
    hire_first(screen);
    StaffMemberRow& row = *screen.member_rows().front();
    Staff& member = *row.member();
    // Hides the screen without closing it: no popup_closed is recorded between the tool selection
    // and the camera move.
    row.on_move_pressed();
    EXPECT_FALSE(screen.is_visible());
    row.on_go_to_pressed();
    // The screen closes before the member's popup is asked for, so the close comes ahead of the
    // new screen in the order of signals.
    EXPECT_EQ(events, (std::vector<std::string>{"tool_selected SELECT_STATION 0 ZOOKEEPER",
                                                "move_camera_to " + position_text(member.position),
                                                "popup_closed", "open_popup staff"}));
}

TEST_F(StaffStationScreenTest, AnUnknownMemberIsLoggedAndSkipped) {
    // Puts an id on the station's list that no member has.
    keepers.add_staff(7);
    // Starts before the screen is built, since the constructor is what looks the members up and
    // logs the miss.
    const engine::LogCapture log;
    const StaffStationScreen screen(keepers);
    EXPECT_EQ(log.count("ERROR - No staff"), 1);
    EXPECT_TRUE(screen.member_rows().empty());
    // The unknown id gets no row but still takes a place, 2 - 1 = 1, and keeps the delete button
    // locked: both follow the station's list of ids, not the rows shown.
    EXPECT_EQ(screen.hire_slots(), 1);
    EXPECT_FALSE(screen.delete_enabled());
}

TEST_F(StaffStationScreenTest, DeletingAnEmptyStationAsksThenRemovesItAndCloses) {
    StaffStationScreen screen(keepers);
    // Copied because the station is gone by the time the manager's list is checked.
    const int id = keepers.id;
    screen.on_delete_pressed();
    ASSERT_EQ(confirmations.popups().size(), 1u);
    EXPECT_EQ(confirmations.popups().front()->text(), tr("POPUP_CONFIRM_REMOVE_BUILDING"));
    ASSERT_TRUE(confirm());
    EXPECT_EQ(events, std::vector<std::string>{"popup_closed"});
    play(0.1);
    EXPECT_FALSE(staff_manager().station_list().at(IdRefs::STATION_TYPES::ZOOKEEPER_STATION).contains(id));
    EXPECT_EQ(screen.station(), nullptr);
    // Removing the station also closes a screen by itself, as the next test shows, so a deletion
    // from the screen could easily announce the close twice.
    EXPECT_EQ(events, std::vector<std::string>{"popup_closed"}) << "closed once";
}

TEST_F(StaffStationScreenTest, AStationRemovedElsewhereClosesItsScreenOnce) {
    const StaffStationScreen screen(social);
    // Removed without the screen's help; the screen has to notice on its own, drop its pointer and
    // close.
    social.remove_building();
    play(0.1);
    EXPECT_EQ(screen.station(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"popup_closed"});
}

TEST_F(StaffStationScreenTest, LedgerRowsByKind) {
    Staff& keeper = member_at({2, 0}, STAFF_TYPES::ZOOKEEPER, keepers.id);
    Staff& social_member = member_at({4, 0}, STAFF_TYPES::SOCIAL_MEDIA, social.id);
    Staff& unlisted = member_at({6, 0});
    // The two gender fields are set against each other so that the portrait reveals which one the
    // row reads.
    keeper.staff_data.gender = IdRefs::GENDERS::NON_BINARY;
    keeper.staff_data.gender_icon = IdRefs::GENDERS::MALE;
    social_member.staff_data.gender = IdRefs::GENDERS::MALE;

    const StaffLedgerRow chief_row(*staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0));
    EXPECT_EQ(chief_row.name(), tr("UI_LEDGER_ZOOKEEPER_UNIQUE"));
    EXPECT_EQ(chief_row.pay_text(), tr("UI_LEDGER_BUSINESS_PARTNER"));
    EXPECT_EQ(chief_row.portrait().kind, PORTRAIT_KINDS::CHIEF_ZOOKEEPER);
    // The chief's row has no happiness at all, unlike his staff screen, which shows MEDIUM.
    EXPECT_FALSE(chief_row.happiness());
    EXPECT_FALSE(chief_row.station_button_visible());
    EXPECT_FALSE(chief_row.station_button_enabled());
    EXPECT_FALSE(chief_row.fire_button_visible());

    const StaffLedgerRow keeper_row(keeper);
    EXPECT_EQ(keeper_row.name(), keeper.staff_data.personal_name);
    EXPECT_EQ(keeper_row.pay_text(), Helpers::money_text(keeper.staff_data.current_salary()));
    EXPECT_EQ(keeper_row.portrait().kind, PORTRAIT_KINDS::ZOOKEEPER);
    EXPECT_FALSE(keeper_row.portrait().male)
        << "the ledger follows the gender: NON_BINARY shows the female icon";
    EXPECT_EQ(keeper_row.happiness(), happiness_picture(keeper.staff_data.current_happiness()));
    EXPECT_TRUE(keeper_row.station_button_enabled());

    StaffLedgerRow social_row(social_member);
    EXPECT_EQ(social_row.portrait().kind, PORTRAIT_KINDS::SOCIAL_MEDIA);
    EXPECT_TRUE(social_row.portrait().male);
    // Both slots just move the camera, one to the station and one to the member; no popup is
    // opened or closed.
    social_row.on_station_pressed();
    social_row.on_go_to_member_pressed();
    EXPECT_EQ(events, (std::vector<std::string>{"move_camera_to " + position_text(social.position),
                                                "move_camera_to " + position_text(social_member.position)}));

    StaffLedgerRow unlisted_row(unlisted);
    EXPECT_TRUE(unlisted_row.station_button_visible());
    EXPECT_FALSE(unlisted_row.station_button_enabled()) << "station_id -1 is no listed station";
    // Drops the two camera moves recorded above, so that an empty list proves the disabled button
    // sent nothing.
    events.clear();
    unlisted_row.on_station_pressed();
    EXPECT_TRUE(events.empty());

    std::vector<const StaffLedgerRow*> fired;
    const engine::Connection heard =
        unlisted_row.staff_fired.connect([&](StaffLedgerRow& row) { fired.push_back(&row); });
    // The row hands itself to its listener through staff_fired and asks nothing, whereas a station
    // screen's row puts a question to the player first.
    unlisted_row.on_fire_staff_pressed();
    EXPECT_EQ(fired, std::vector<const StaffLedgerRow*>{&unlisted_row}) << "no question asked";
    EXPECT_TRUE(confirmations.popups().empty());
}

}  // namespace
}  // namespace zoo

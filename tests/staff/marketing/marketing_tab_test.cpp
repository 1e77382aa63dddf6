/*
 * Drives the marketing tab, its campaign panel and the station screen through the handlers of
 * their buttons, and checks the texts and states that result. The tab opens a panel for its
 * building, and the panel's one selection area serves both the reach and the focus. Starting hands
 * the choice to the marketing service, after which the panel goes and the tab refills. The tab's
 * texts are a snapshot from its last fill, so a test that changes a campaign from outside has to
 * refill the tab before it reads new values.
 */
#include "staff/marketing/marketing_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "staff/marketing/campaign_panel.h"
#include "staff/marketing/marketing_fixture.h"
#include "staff/staff_station_screen.h"
#include "ui/confirmation_host.h"

namespace zoo {
namespace {

using IdRefs::MARKETING_CAMPAIGNS;
using IdRefs::MARKETING_FOCUSES;
using SELECTION = CampaignPanel::SELECTION;

// Room along the path for seven studios.
class MarketingTabTest : public testing::MarketingFixture {
  protected:
    // Six studios let the six focuses run at the same time, and the seventh is for the panel under
    // test.
    static constexpr int kStudios = 7;

    MarketingTabTest() {
        // Continues the fixture's path, as the seventh studio starts at x = -4 + 4 × 6 = 20,
        // beyond the first stretch.
        lay(testing::rect_cells({17, 0}, {28, 0}), 1);
        // Adds 7 × 9000 = 63000 before any studio is placed.
        finance_manager().add_money(kStudios * 9000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
    }

    StaffStation& studio_number(int n) { return studio({-4 + 4 * n, -1}); }

    static std::vector<std::string> row_names(const CampaignPanel& panel) {
        std::vector<std::string> names;
        for (const SelectorRow& row : panel.selector_rows()) names.push_back(row.name);
        return names;
    }
    static std::vector<std::string> focus_names(const std::vector<MARKETING_FOCUSES>& ids) {
        std::vector<std::string> names;
        for (const MARKETING_FOCUSES id : ids) names.push_back(tr(focus(id).tr_name));
        return names;
    }
    // Picks the reach and the focus through the selection area by their rows' names.
    static void choose(CampaignPanel& panel, MARKETING_CAMPAIGNS reach_id, MARKETING_FOCUSES focus_id) {
        // The reach has to be picked before the focus rows open, because both share one selection
        // area and pick searches whatever rows are in it.
        panel.on_reach_pressed();
        pick(panel, tr(reach(reach_id).tr_name));
        panel.on_focus_pressed();
        pick(panel, tr(focus(focus_id).tr_name));
    }
    static void pick(CampaignPanel& panel, const std::string& name) {
        // The names keep the order of the rows, so the distance from the start is the index of the
        // row to press.
        const std::vector<std::string> names = row_names(panel);
        const auto row = std::ranges::find(names, name);
        // A fatal assertion leaves this helper but not the test that called it; here it keeps a
        // missing name from being turned into an index.
        ASSERT_NE(row, names.end()) << name;
        panel.on_row_pressed(static_cast<std::size_t>(row - names.begin()));
    }
    static double money() { return finance_manager().current_money(); }
};

TEST_F(MarketingTabTest, ReachRowsFollowTheListAndTheChoiceShowsItsCost) {
    CampaignPanel panel(studio_number(0).id);
    EXPECT_EQ(panel.selection(), SELECTION::NONE);
    panel.on_reach_pressed();
    EXPECT_EQ(panel.selection(), SELECTION::REACH);
    std::vector<std::string> expected;
    for (const marketing_campaign_resource& record : content_manager().marketing_campaigns)
        expected.push_back(tr(record.tr_name));
    EXPECT_EQ(row_names(panel), expected);

    pick(panel, tr(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN).tr_name));
    EXPECT_EQ(panel.selection(), SELECTION::NONE);
    EXPECT_TRUE(panel.selector_rows().empty());
    // Compares addresses: the panel points at the content record itself, not at a copy.
    EXPECT_EQ(panel.reach(), &reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN));
    EXPECT_EQ(panel.reach_choice().description, tr(panel.reach()->tr_description));
    // The panel shows the bare number, while the tab shows the same cost of a running campaign as
    // $350.
    EXPECT_EQ(panel.reach_choice().cost_text, tr("UI_MARKETING_MONTHLY_COST") + "350") << "a plain number";
}

TEST_F(MarketingTabTest, TheFocusRowsLeaveOutEveryFocusARunningCampaignUses) {
    using F = MARKETING_FOCUSES;
    const struct Case {
        const char* name;
        std::vector<F> running;
        std::vector<F> offered;
    } cases[] = {
        {"none running",
         {},
         {F::ZOO_QUALITY, F::ZOO_ANIMALS, F::ZOO_CONSERVATION, F::ZOO_PRODUCT_QUALITY, F::ZOO_MEALS,
          F::ZOO_LOW_PRICES}},
        {"meals and quality elsewhere",
         {F::ZOO_MEALS, F::ZOO_QUALITY},
         {F::ZOO_ANIMALS, F::ZOO_CONSERVATION, F::ZOO_PRODUCT_QUALITY, F::ZOO_LOW_PRICES}},
        {"all six elsewhere",
         {F::ZOO_QUALITY, F::ZOO_ANIMALS, F::ZOO_CONSERVATION, F::ZOO_PRODUCT_QUALITY, F::ZOO_MEALS,
          F::ZOO_LOW_PRICES},
         {}},
    };
    std::vector<StaffStation*> others;
    // The last number is left for the panel's own building, so a focus in use belongs to some
    // other studio.
    for (int n = 0; n < kStudios - 1; ++n) others.push_back(&studio_number(n));
    const StaffStation& own = studio_number(kStudios - 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the focuses of the previous case, which would otherwise stay missing from the
        // rows.
        marketing().reset();
        for (std::size_t i = 0; i < c.running.size(); ++i)
            marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(c.running[i]),
                                        others[i]->id);
        CampaignPanel panel(own.id);
        // Opens the reach rows and then the focus rows without closing in between, so rows left
        // over from the first opening would show up in the comparison.
        panel.on_reach_pressed();
        panel.on_focus_pressed();
        EXPECT_EQ(panel.selection(), SELECTION::FOCUS);
        EXPECT_EQ(row_names(panel), focus_names(c.offered)) << "the area emptied before each opening";
        panel.on_selection_close_pressed();
        EXPECT_EQ(panel.selection(), SELECTION::NONE);
    }
}

TEST_F(MarketingTabTest, StartIsEnabledOnlyWithBothChosen) {
    const StaffStation& building = studio_number(0);
    const struct Case {
        const char* name;
        bool reach;
        bool focus;
    } cases[] = {
        {"nothing", false, false}, {"reach", true, false}, {"focus", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marketing().reset();
        // The building has no staff, and the panel starts a campaign all the same; the need for
        // staff is checked by the tab.
        CampaignPanel panel(building.id);
        int created = 0;
        const engine::Connection counted = panel.campaign_created.connect([&] { ++created; });
        if (c.reach) {
            panel.on_reach_pressed();
            pick(panel, tr(reach(MARKETING_CAMPAIGNS::TV_COMMERCIAL).tr_name));
        }
        if (c.focus) {
            panel.on_focus_pressed();
            pick(panel, tr(focus(MARKETING_FOCUSES::ZOO_ANIMALS).tr_name));
        }
        const bool both = c.reach && c.focus;
        EXPECT_EQ(panel.start_enabled(), both);
        // Pressed in the disabled cases too: the handler has to refuse by itself, so that no
        // signal is sent and no campaign appears.
        panel.on_start_pressed();
        EXPECT_EQ(created, both ? 1 : 0);
        EXPECT_EQ(marketing().find_campaign(building.id) != nullptr, both);
    }
}

TEST_F(MarketingTabTest, BackLeavesWithoutACampaign) {
    StaffStation& building = studio_number(0);
    // Without staff the tab's create button is disabled and no panel would open.
    social_member(building, 1.0, 1.0);
    MarketingTab tab(building);
    tab.on_create_pressed();
    ASSERT_NE(tab.campaign_panel(), nullptr);
    choose(*tab.campaign_panel(), MARKETING_CAMPAIGNS::PAMPHLETS, MARKETING_FOCUSES::ZOO_MEALS);
    tab.campaign_panel()->on_back_pressed();
    // The panel's removal is checked after a moment of game time, not directly after its handler
    // returns.
    play(0.1);
    EXPECT_EQ(tab.campaign_panel(), nullptr);
    EXPECT_TRUE(marketing().active_campaigns().empty());
    EXPECT_FALSE(tab.running());
}

// Start and End refill the tab; nothing is paid at the start, nothing paid back at the end.
TEST_F(MarketingTabTest, StartAndEndRefillTheTab) {
    StaffStation& building = studio_number(0);
    social_member(building, 0.8, 0.9);
    MarketingTab tab(building);
    EXPECT_FALSE(tab.running());
    EXPECT_TRUE(tab.create_enabled());
    EXPECT_FALSE(tab.staff_needed_visible());

    // Taken before the start, so that one figure serves both comparisons. The monthly cost falls
    // due at month changes, and the test triggers none.
    const double before = money();
    tab.on_create_pressed();
    ASSERT_NE(tab.campaign_panel(), nullptr);
    EXPECT_EQ(tab.campaign_panel()->building_id(), building.id);
    choose(*tab.campaign_panel(), MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN,
           MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY);
    tab.campaign_panel()->on_start_pressed();
    play(0.1);
    EXPECT_EQ(tab.campaign_panel(), nullptr) << "the panel goes once the campaign starts";
    ASSERT_TRUE(tab.running());
    EXPECT_EQ(tab.running()->reach, &reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN));
    EXPECT_EQ(tab.running()->focus_name, tr(focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY).tr_name));
    EXPECT_EQ(tab.running()->monthly_cost_text, tr("UI_MARKETING_MONTHLY_COST") + "$350");
    EXPECT_EQ(tab.running()->remaining_months_text, tr("UI_MARKETING_REMAINING_MONTHS") + "12");
    EXPECT_FALSE(tab.create_enabled());
    EXPECT_FALSE(tab.staff_needed_visible());
    EXPECT_DOUBLE_EQ(money(), before);

    // No game time is needed here, unlike after the start: the tab shows the end as soon as the
    // handler returns.
    tab.on_end_pressed();
    EXPECT_FALSE(tab.running());
    EXPECT_TRUE(tab.create_enabled());
    EXPECT_EQ(marketing().find_campaign(building.id), nullptr);
    EXPECT_DOUBLE_EQ(money(), before);
}

TEST_F(MarketingTabTest, EffectivenessLinesShowTheStaffFactorsWithTwoDecimals) {
    const struct Case {
        const char* name;
        std::vector<std::pair<double, double>> staff;  // efficiency, decision
        const char* reach_factor;
        // For two members the decisions give (0.7 + 1.3) / 2 × 1.25 = 1.25, with nothing to round.
        const char* focus_factor;
    } cases[] = {
        {"no staff", {}, "0.10", "0.10"},
        {"one member", {{0.8, 0.9}}, "0.80", "0.90"},
        {"two members", {{0.8, 0.7}, {1.0, 1.3}}, "1.13", "1.25"},  // 0.9 × 1.25 rounds up
    };
    // Each case takes a fresh studio, so members of an earlier case do not add to its factors.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaffStation& building = studio_number(n++);
        for (const auto& [efficiency, decision] : c.staff) social_member(building, efficiency, decision);
        marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS),
                                    focus(MARKETING_FOCUSES::ZOO_MEALS), building.id);
        // Built once the campaign runs, since the tab is filled on construction and not refilled
        // here.
        const MarketingTab tab(building);
        ASSERT_TRUE(tab.running());
        const std::vector<std::string> reach_value{c.reach_factor};
        const std::vector<std::string> focus_value{c.focus_factor};
        EXPECT_EQ(tab.running()->reach_effectiveness_text,
                  engine::format(tr("UI_MARKETING_REACH_EFFECTIVENESS"), reach_value));
        EXPECT_EQ(tab.running()->focus_effectiveness_text,
                  engine::format(tr("UI_MARKETING_FOCUS_EFFECTIVENESS"), focus_value));
        marketing().end_campaign(building.id);
    }
}

TEST_F(MarketingTabTest, TheRunningPanelKeepsItsTextsUntilTheNextRefill) {
    StaffStation& building = studio_number(0);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_MEALS),
                                building.id);
    MarketingTab tab(building);
    // The month passes before the member is hired, because a month makes skills grow and the
    // factor might then no longer read 1.00.
    time_manager().on_pass_month.emit();
    social_member(building, 1.0, 1.0);
    // The campaign is already down to 11 months, but the tab keeps the text of its last fill.
    EXPECT_EQ(tab.running()->remaining_months_text, tr("UI_MARKETING_REMAINING_MONTHS") + "12");
    tab.refill();
    EXPECT_EQ(tab.running()->remaining_months_text, tr("UI_MARKETING_REMAINING_MONTHS") + "11");
    const std::vector<std::string> one{"1.00"};
    EXPECT_EQ(tab.running()->reach_effectiveness_text,
              engine::format(tr("UI_MARKETING_REACH_EFFECTIVENESS"), one));
}

// The station's screen fills its tab on opening and after a hire or a firing.
TEST_F(MarketingTabTest, TheCreateButtonNeedsStaffThroughHiresAndFirings) {
    // Has to exist before a firing, which puts its popup here; declared ahead of the screen, it
    // also outlives it.
    ConfirmationHost confirmations;
    // The candidate pressed below comes from this list, so it is generated before the screen opens
    // it.
    staff_manager().generate_hire_list();
    StaffStation& building = studio_number(0);
    StaffStationScreen screen(building);
    ASSERT_NE(screen.marketing_tab(), nullptr);
    // This reference is held through the hire and the firing, so the screen has to refill the same
    // tab instead of building a new one.
    const MarketingTab& tab = *screen.marketing_tab();
    EXPECT_FALSE(tab.create_enabled());
    EXPECT_TRUE(tab.staff_needed_visible());

    screen.on_hire_pressed();
    ASSERT_NE(screen.candidate_list(), nullptr);
    screen.candidate_list()->on_candidate_pressed(0);
    EXPECT_TRUE(tab.create_enabled());
    EXPECT_FALSE(tab.staff_needed_visible());

    // The press raises a popup, and the member leaves once that is accepted.
    screen.member_rows().front()->on_fire_pressed();
    ASSERT_EQ(confirmations.popups().size(), 1u);
    confirmations.popups().front()->accept();
    EXPECT_TRUE(building.staff().empty());
    EXPECT_FALSE(tab.create_enabled());
    EXPECT_TRUE(tab.staff_needed_visible());

    // Calls the handler although the button is disabled, since the tab itself has to refuse when
    // nobody is left.
    screen.marketing_tab()->on_create_pressed();
    EXPECT_EQ(screen.marketing_tab()->campaign_panel(), nullptr) << "a disabled button opens nothing";
}

TEST_F(MarketingTabTest, AZookeeperStationHasNoMarketingTab) {
    // The station is placed without naming the social-media building type, and for such a station
    // the screen leaves the tab null.
    const StaffStationScreen screen(station_at({-4, -1}));
    EXPECT_EQ(screen.marketing_tab(), nullptr);
}

}  // namespace
}  // namespace zoo

/*
 * Opens the staff station's screen on its marketing tab off screen, works it by taps and checks
 * which named parts are laid out, that they are tidy, and what the marketing service holds
 * afterwards. The fixture sets up the studios, and each pass of a layout loop makes its own Shown,
 * which ties a station's screen to a view and to the frames that draw it. Taps and checks both go
 * by the screen's widget rectangles, so a frame has to be drawn after a change before the next
 * one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "engine/translator.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/staff/staff_station_screen_view.h"
#include "platform/ui_frames.h"
#include "staff/marketing/marketing_fixture.h"
#include "staff/staff_station_screen.h"

namespace platform {
namespace {

using testing::expect_tidy_parts;
using testing::kLandscape;
using testing::kPortrait;
using testing::Layout;
using testing::orientation_of;
using testing::ScreenFrames;
using zoo::IdRefs::MARKETING_CAMPAIGNS;
using zoo::IdRefs::MARKETING_FOCUSES;

// Three studios: one running a campaign with two members, one without staff and one with a member and
// no campaign yet.
class MarketingTabRender : public zoo::testing::MarketingFixture {
  protected:
    // The studio references declared at the end of the class are set by their default
    // initializers, after the base fixture is built and before this body runs, so they can be used
    // here.
    MarketingTabRender() {
        social_member(running, 0.8, 0.8, 1.2);
        social_member(running, 1.0, 1.0, 0.75);
        social_member(ready, 1.0, 0.9);
        // This campaign takes one focus out of the ready studio's focus selector, which therefore
        // ends at row 4.
        marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                    focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), running.id);
    }

    // The station's screen on its marketing tab, drawn at the layout.
    struct Shown {
        zoo::StaffStationScreen screen;
        // Optional because the two depend on each other: the view needs the renderer that frames
        // owns, while the draw callback given to frames needs the view. It is filled in the
        // constructor body, before the first frame calls the callback.
        std::optional<StaffStationScreenView> view;
        ScreenFrames frames;

        // The callback captures this, so a Shown has to stay where it was built; a copy or move
        // would leave it drawing the old object.
        Shown(zoo::StaffStation& station, const Layout& layout)
            : screen(station), frames(layout, [this](float scale) { view->draw(screen, scale); }) {
            view.emplace(frames.renderer());
            screen.apply_responsiveness(orientation_of(layout));
            // The tap looks the button up among the laid-out rectangles, so one frame comes before
            // it; the second frame lays out the tab it opened.
            frames.frame();
            frames.tap(screen.widget_rects(), "MarketingButton");
            frames.frame();
        }
        void tap(const char* part) {
            frames.tap(screen.widget_rects(), part);
            frames.frame();
        }
        const zoo::WidgetRects& rects() const { return screen.widget_rects(); }
    };

    // Each picture shows a panel over its middle, not the bare backdrop.
    static void save(Shown& shown, const std::string& name) {
        const engine::Image image = shown.frames.frame();
        // The checks are EXPECTs, so a picture that fails the look at its middle pixel is still
        // written and can be opened.
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), engine::Color::hex(0x5f8f3e)) << name;
        EXPECT_TRUE(write_png(image, testing::picture_folder("marketing") / (name + ".png"))) << name;
    }

    zoo::StaffStation& running = studio({-4, -1});
    zoo::StaffStation& unstaffed = studio({2, -1});
    zoo::StaffStation& ready = studio({8, -1});
};

TEST_F(MarketingTabRender, TheRunningPanel) {
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        Shown shown(running, layout);
        save(shown, "running_" + layout.name);
        expect_tidy_parts(shown.rects(), "StaffStationScreen",
                          {"RunningCampaignTitle", "RunningReach/Thumbnail", "RunningReach/Name",
                           "RunningReach/Description", "RunningFocus/Thumbnail", "RunningFocus/Name",
                           "RunningFocus/Description", "MonthlyCostLabel", "RemainingMonthsLabel",
                           "ReachEffectivenessLabel", "FocusEffectivenessLabel", "EndCampaignButton"});
        // The create button belongs to the set-up panel, so its absence shows that the running
        // panel replaces that panel instead of adding to it.
        EXPECT_FALSE(shown.rects().find("CreateCampaignButton"));
    }
}

TEST_F(MarketingTabRender, TheSetUpPanelWithoutStaff) {
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        Shown shown(unstaffed, layout);
        save(shown, "setup_unstaffed_" + layout.name);
        expect_tidy_parts(shown.rects(), "StaffStationScreen",
                          {"NoCampaignText", "StaffNeededLabel", "CreateCampaignButton"});
        // The disabled button still has a rectangle, so the tap does land on it and has to be
        // ignored there.
        shown.tap("CreateCampaignButton");
        EXPECT_FALSE(shown.rects().find("CampaignPanel")) << "the button is disabled";
    }
}

// The player sets up a campaign by taps, from the set-up panel through both selectors to Start, then ends
// it from the running panel.
TEST_F(MarketingTabRender, TheCampaignPanelWithEachSelectorOpen) {
    // Both passes use the same fixture and the same ready studio, so the first has to leave it
    // without a campaign, or the second would not open on the set-up panel.
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        Shown shown(ready, layout);
        save(shown, "setup_" + layout.name);
        EXPECT_FALSE(shown.rects().find("StaffNeededLabel"));

        shown.tap("CreateCampaignButton");
        save(shown, "campaign_panel_" + layout.name);
        expect_tidy_parts(shown.rects(), "CampaignPanel",
                          {"Title", "CampaignCloseButton", "ReachButton/Thumbnail", "ReachButton/Name",
                           "FocusButton/Thumbnail", "FocusButton/Name", "BackButton", "StartButton"});

        shown.tap("ReachButton");
        save(shown, "reach_selector_" + layout.name);
        // The reach selector has rows 0 to 3; the first and the last stand for the whole list.
        std::vector<const char*> rows = {"SelectionCloseButton", "SelectorRow/0/Thumbnail",
                                         "SelectorRow/0/Name", "SelectorRow/3/Thumbnail",
                                         "SelectorRow/3/Name"};
        expect_tidy_parts(shown.rects(), "SelectionArea", rows);
        EXPECT_FALSE(shown.rects().find("SelectorRow/4"));
        // Row 1 is the reach expected as TV_COMMERCIAL once the campaign has started, and row 0 of
        // the focus selector below is the one expected as ZOO_QUALITY.
        shown.tap("SelectorRow/1");

        shown.tap("FocusButton");
        save(shown, "focus_selector_" + layout.name);
        rows = {"SelectionCloseButton", "SelectorRow/0/Thumbnail", "SelectorRow/4/Name"};
        expect_tidy_parts(shown.rects(), "SelectionArea", rows);
        EXPECT_FALSE(shown.rects().find("SelectorRow/5")) << "the running campaign's focus is left out";
        shown.tap("SelectorRow/0");

        save(shown, "campaign_panel_chosen_" + layout.name);
        // With both choices made, the buttons also carry a description, and the reach button its
        // cost.
        expect_tidy_parts(shown.rects(), "CampaignPanel",
                          {"ReachButton/Name", "ReachButton/Description", "ReachButton/Cost",
                           "FocusButton/Name", "FocusButton/Description", "BackButton", "StartButton"});
        shown.tap("StartButton");
        play(0.1);
        shown.frames.frame();
        const zoo::MarketingCampaign* started = marketing().find_campaign(ready.id);
        ASSERT_NE(started, nullptr);
        // Reach and focus are compared by address: the campaign has to point at the very records
        // the fixture's helpers return, not at equal copies.
        EXPECT_EQ(started->reach, &reach(MARKETING_CAMPAIGNS::TV_COMMERCIAL));
        EXPECT_EQ(started->focus, &focus(MARKETING_FOCUSES::ZOO_QUALITY));
        EXPECT_TRUE(shown.rects().find("EndCampaignButton"));

        shown.tap("EndCampaignButton");
        // No game time is played after the tap, so the campaign has to be gone as soon as the
        // button is pressed.
        EXPECT_EQ(marketing().find_campaign(ready.id), nullptr);
        EXPECT_TRUE(shown.rects().find("CreateCampaignButton"));
    }
}

// The tallest panels fit every screen the game allows, at the smallest and the largest scale, in either
// language.
TEST_F(MarketingTabRender, TheTallestPanelsFitEveryLayout) {
    for (const char* locale : {"en", "pt"}) {
        ASSERT_TRUE(zoo::translator().set_locale(locale));
        for (const Layout& layout : testing::kLayouts) {
            SCOPED_TRACE(layout.name + " " + locale);
            Shown campaign(running, layout);
            expect_tidy_parts(campaign.rects(), "StaffStationScreen",
                              {"RunningReach", "RunningFocus", "MonthlyCostLabel", "RemainingMonthsLabel",
                               "ReachEffectivenessLabel", "FocusEffectivenessLabel", "EndCampaignButton"});
            // StartButton is not pressed in this test, so the ready studio stays without a
            // campaign and each layout and language begins at the set-up panel.
            Shown setup(ready, layout);
            setup.tap("CreateCampaignButton");
            // The pointer is used unchecked and relies on the tap above having opened the panel.
            zoo::CampaignPanel& panel = *setup.screen.marketing_tab()->campaign_panel();
            panel.on_reach_pressed();
            // Row 3 is the last reach and row 4 below the last focus. The handlers are called
            // directly and, unlike Shown::tap, draw no frame, so one is drawn by hand before the
            // rectangles are read.
            panel.on_row_pressed(3);
            panel.on_focus_pressed();
            panel.on_row_pressed(4);
            setup.frames.frame();
            expect_tidy_parts(setup.rects(), "CampaignPanel",
                              {"ReachButton", "FocusButton", "BackButton", "StartButton"});
            // The focus list is the longer of the two, five rows against four, so it is the one
            // checked for fit.
            panel.on_focus_pressed();
            setup.frames.frame();
            expect_tidy_parts(setup.rects(), "SelectionArea",
                              {"SelectorRow/0", "SelectorRow/4", "SelectionCloseButton"});
        }
    }
}

}  // namespace
}  // namespace platform

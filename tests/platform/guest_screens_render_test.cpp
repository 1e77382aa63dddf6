/*
 * Draws the guests' group screen and the review rows off-screen, once in landscape and once in
 * portrait for most tests, and checks where each named part landed. A fixture builds one
 * well-filled group, a wrapper ties it to a screen, a view and a frame runner, and each frame
 * clears the backdrop before drawing the interface. Drawing records the parts' rectangles by name;
 * taps and checks look parts up in that record, so a frame has to be drawn before either. Saved
 * pictures come from a second frame, after the layout has settled.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "core/content_manager.h"
#include "peeps/group_fixture.h"
#include "peeps/score_manager.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/peep_group_screen_view.h"
#include "platform/ui/review_row_view.h"
#include "platform/ui/score_picture_textures.h"
#include "platform/ui_frames.h"
#include "services/game_manager.h"
#include "ui/peep_group_screen.h"
#include "ui/review_row.h"
#include "ui/star_score_row.h"

// Pictures of the guests' screens for people to look at, under "shops" in the folder the test runs in.
namespace platform {
namespace {

using testing::kLandscape;
using testing::kPortrait;
using testing::Layout;
using testing::orientation_of;
using testing::UiFrames;
using SPECIES = zoo::IdRefs::ANIMAL_SPECIES;
using PRODUCTS = zoo::IdRefs::PRODUCTS;
using E = zoo::IdRefs::REVIEW_ELEMENT_IDS;
using Screen = zoo::PeepGroupScreen;

const engine::Color kBackdrop = engine::Color::hex(0x5f8f3e);

// A group screen and its view, drawn on a screen of `layout` over a plain backdrop.
class ShownScreen {
  public:
    // Members are built in the order they are declared: the screen, then the frames, whose
    // initialiser also applies the layout to the display manager, then the view, which needs the
    // frames' renderer.
    ShownScreen(zoo::PeepGroup& group, const Layout& layout)
        : screen(zoo::display_manager(), group),
          frames_(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout)),
          view_(frames_.target().renderer()) {
        // The screen was built before the layout was applied, so its orientation is set here, once
        // both are ready.
        screen.apply_responsiveness(orientation_of(layout));
    }

    engine::Image frame() { return frames_.frame(backdrop(), draw()); }
    // Taps the middle of a part as the last frame placed it: a part at x 100 and 40 wide is tapped
    // at x 120. The assertion leaves this helper alone, so after a missing part the calling test
    // carries on with the tab unchanged.
    void tap(std::string_view part) {
        const auto rect = screen.widget_rects().find(part);
        ASSERT_TRUE(rect) << part;
        frames_.tap(backdrop(), draw(),
                    {static_cast<float>(rect->position.x + rect->size.x / 2),
                     static_cast<float>(rect->position.y + rect->size.y / 2)});
    }

    // Public so that tests can read its rectangles and shown tab, or switch tabs without a tap.
    Screen screen;

  private:
    // The returned function holds `this`, so it must not outlive the object.
    UiFrames::Draw backdrop() {
        return [this] { frames_.target().canvas().clear(kBackdrop); };
    }
    UiFrames::Draw draw() {
        return [this] { view_.draw(screen, frames_.scale()); };
    }

    // Keep this above the view: the view takes its renderer from here, and reverse destruction
    // lets the view go while that renderer still exists.
    UiFrames frames_;
    PeepGroupScreenView view_;
};

class GuestScreensRender : public zoo::testing::GroupFixture {
  protected:
    // Three guests who saw four species, want two more, bought two products and had three thoughts.
    zoo::PeepGroup& busy_group() {
        zoo::PeepGroupRecord record;
        record.id = 42;
        record.spawn_location = peeps().spawn_location;
        record.peep_count = 3;
        record.needs_hunger = 35.0;
        record.needs_toilet = 80.0;
        record.needs_rest = 55.0;
        // Four species give the sightings tab SeenAnimal0 to SeenAnimal3.
        record.observed_animals = {SPECIES::CAPYBARA, SPECIES::RED_PANDA, SPECIES::JAGUAR, SPECIES::LEMUR};
        record.favorite_animal = SPECIES::RED_PANDA;
        record.min_product_level = 2;
        record.min_utility_score_tolerance = 1.3;
        record.spent_money = 27.5;
        // Two products for three members fill the budget grid with 2 x 3 = 6 pictures, numbered 0
        // to 5.
        record.bought_items = {product(PRODUCTS::ICE_CREAM_CONE), product(PRODUCTS::MILK_SHAKE)};
        zoo::PeepGroup* group = peeps().instantiate_peep_group(record);
        // Plays one step beyond the set-up time. The wanted species and the thoughts are added
        // afterwards, so nothing that happens during set-up can replace them.
        play(zoo::PeepGroup::kSetUpSeconds + engine::GameClock::kStepSeconds);
        group->group_desired_animals = {SPECIES::AFRICAN_LION, SPECIES::KORDOFAN_GIRAFFE};
        group->add_thought(zoo::IdRefs::PEEP_THOUGHTS::SEEN_FAVORITE_ANIMAL, {{"0", "Red Panda"}});
        group->add_thought(zoo::IdRefs::PEEP_THOUGHTS::FILLED_NEEDS);
        group->add_thought(zoo::IdRefs::PEEP_THOUGHTS::SAW_DEAD_ANIMAL);
        return *group;
    }

    static const zoo::product_resource* product(PRODUCTS id) {
        return zoo::content_manager().products.find(id);
    }

    // A failed write is reported under the picture's name but does not stop the test, so the
    // remaining pictures are still made.
    static void save(const engine::Image& image, const std::string& name) {
        EXPECT_TRUE(write_png(image, testing::picture_folder("shops") / (name + ".png"))) << name;
    }
};

// A tab's parts lie tidily in its scrolling list, or in the panel when it has none; the go-to button
// lies below them.
struct TabCase {
    // The tab that must be showing once `button` has been tapped.
    Screen::TABS tab;
    const char* button;
    // Goes into the failure trace and the file name, as in "group_info_" followed by the layout's
    // name.
    const char* picture;
    const char* list;
    // Parts that must be present and tidy. Long runs may be named by their ends, such as
    // SeenAnimal0 and SeenAnimal3, so this need not be complete.
    std::vector<const char*> parts;
};

TEST_F(GuestScreensRender, EveryTabOfTheGroupScreenInBothOrientations) {
    const TabCase tabs[] = {
        {Screen::kInfoTab,
         "InfoButton",
         "info",
         nullptr,
         {"MemberCount", "HungerBar", "ToiletBar", "RestBar", "SpeciesSeen", "DestinationsLeft",
          "FavoriteAnimal", "MoneySpent", "ProductLevel", "CostTolerance", "GoToButton"}},
        {Screen::kSightingsTab,
         "SightingsButton",
         "sightings",
         "SightingsList",
         {"SeenAnimalHeading", "SeenAnimal0", "SeenAnimal3", "WantedAnimalHeading", "WantedAnimal0",
          "WantedAnimal1"}},
        {Screen::kBudgetTab, "BudgetButton", "budget", "BudgetList", {"BudgetPicture0", "BudgetPicture5"}},
        {Screen::kThoughtsTab,
         "ThoughtsButton",
         "thoughts",
         "ThoughtsList",
         {"Thought0", "Thought1", "Thought2"}},
    };
    // Built once, so both orientations and all four tabs show the same group.
    zoo::PeepGroup& group = busy_group();
    for (const Layout& layout : {kLandscape, kPortrait}) {
        ShownScreen shown(group, layout);
        const Screen& screen = shown.screen;
        // Gives the tab buttons their rectangles; without it the first tap would find nothing.
        shown.frame();
        for (const TabCase& tab : tabs) {
            SCOPED_TRACE(layout.name + " " + tab.picture);
            shown.tap(tab.button);
            EXPECT_EQ(screen.shown_tab(), tab.tab);
            // Dear ImGui takes some sizes, such as a scrolling region's content, from the frame
            // before, so this one is dropped and the next is saved.
            shown.frame();
            save(shown.frame(), "group_" + std::string(tab.picture) + "_" + layout.name);
            const zoo::WidgetRects& rects = screen.widget_rects();
            const auto panel = rects.find("PeepGroupScreen");
            ASSERT_TRUE(panel);
            for (const char* part : tab.parts) EXPECT_TRUE(rects.find(part)) << part;
            // With no list, the go-to button is already among the parts, and one check against the
            // panel covers everything.
            if (!tab.list) {
                testing::expect_tidy(rects, tab.parts, *panel);
                continue;
            }
            const auto list = rects.find(tab.list);
            ASSERT_TRUE(list);
            testing::expect_tidy(rects, tab.parts, *list);
            // The parts were measured against the list; the list itself, the go-to button and the
            // tapped tab button are measured against the panel.
            const char* const framing[] = {tab.list, "GoToButton", tab.button};
            testing::expect_tidy(rects, framing, *panel);
        }
        EXPECT_FALSE(screen.widget_rects().find("DebugPanel"));
    }
}

TEST_F(GuestScreensRender, TheBudgetGridHasAColumnPerMember) {
    ShownScreen shown(busy_group(), kPortrait);
    const Screen& screen = shown.screen;
    shown.screen.on_change_tab(Screen::kBudgetTab);
    shown.frame();
    std::vector<zoo::WidgetRect> pictures;
    // Stops the test at a missing picture, because the comparisons below index all six.
    for (int i = 0; i < 6; ++i) {
        const auto picture = screen.widget_rects().find("BudgetPicture" + std::to_string(i));
        ASSERT_TRUE(picture) << i;
        pictures.push_back(*picture);
    }
    // Together with the loop above, this pins the count at exactly six.
    EXPECT_FALSE(screen.widget_rects().find("BudgetPicture6"));
    // For i = 1, picture 1 must share picture 0's row, and picture 4 must sit straight below
    // picture 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i].position.y, pictures[0].position.y);      // the first product's row
        EXPECT_EQ(pictures[i + 3].position.x, pictures[i].position.x);  // the second's below it
        EXPECT_GT(pictures[i + 3].position.y, pictures[i].position.y);
    }
}

TEST_F(GuestScreensRender, TheDebugPanelShowsInDebugMode) {
    // Set before either screen is built, so every frame in this test is drawn in debug mode.
    zoo::game_manager().is_debug_mode = true;
    for (const Layout& layout : {kLandscape, kPortrait}) {
        ShownScreen shown(busy_group(), layout);
        const Screen& screen = shown.screen;
        shown.frame();
        save(shown.frame(), "group_info_debug_" + layout.name);
        const char* parts[] = {"HungerBar", "CostTolerance", "GoToButton", "DebugPanel"};
        for (const char* part : parts) EXPECT_TRUE(screen.widget_rects().find(part)) << part;
        testing::expect_tidy(screen.widget_rects(), parts, *screen.widget_rects().find("PeepGroupScreen"));
    }
}

// Builds a review in the form `review_row_of` reads, with enum values stored as integers and the
// elements kept in the order given.
engine::Json review_of(double stars, std::vector<E> elements, zoo::IdRefs::GROUP_REASON_TO_LEAVE reason) {
    engine::Json review = {{"star_score", stars},
                           {"review_elements", engine::Json::array()},
                           {"reason_for_leaving", static_cast<int>(reason)}};
    for (const E element : elements) review["review_elements"].push_back(static_cast<int>(element));
    return review;
}

// The rows and the star row inside a plain panel, standing in for the box that will list them.
TEST_F(GuestScreensRender, ReviewRowsAndTheStarRow) {
    // The three differ in their reason for leaving: hunger, none at all for the staff review, and
    // having seen all animals. The checks below expect a reason line for the first alone.
    const std::vector<zoo::ReviewRow> rows = {
        *zoo::review_row_of(review_of(
            2, {E::GOOD_ENTRANCE_PRICE, E::COULD_NOT_FIND_FOOD, E::LEFT_BEFORE_SEEING_ALL_DESIRED_ANIMALS},
            zoo::IdRefs::GROUP_REASON_TO_LEAVE::HUNGRY)),
        *zoo::review_row_of({{"star_score", 5},
                             {"review_elements", {static_cast<int>(E::STAFF_REVIEW)}},
                             {"staff_review", true}}),
        *zoo::review_row_of(review_of(4, {E::FREE_ENTRANCE, E::SEEN_FAVORITE_ANIMAL, E::SAW_DEAD_ANIMAL},
                                      zoo::IdRefs::GROUP_REASON_TO_LEAVE::SEEN_ALL_ANIMALS)),
    };
    zoo::ScoreManager& score = zoo::score_manager();
    for (const Layout& layout : {kLandscape, kPortrait}) {
        SCOPED_TRACE(layout.name);
        UiFrames frames(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout));
        ScorePictureTextures pictures(frames.target().renderer());
        zoo::StarScoreRow star_row(score);
        zoo::WidgetRects rects;
        const auto draw = [&] {
            // The function runs once per frame, so clearing here leaves the rectangles of the
            // latest frame only.
            rects.clear();
            const PopupFrame frame{rects, frames.scale(), ImGui::GetIO().DisplaySize};
            const ImRect panel = popup_panel_rect(frame, zoo::display_manager().default_popup_v_size(),
                                                  layout.height > layout.width);
            // A null list means there is nothing to draw into, so the rows are skipped.
            if (ImDrawList* list = hud::begin_screen_panel("##Reviews", panel, frames.scale())) {
                const float pad = frame.px(14.0f);
                // A running top edge: each row starts below the bottom of the one before. With a
                // pad of 14, a star row ending at y 154 puts the next at 168, while reviews are
                // half a pad, 7, apart.
                float top = panel.Min.y + pad;
                for (const double value : {4.25, 4.75}) {
                    // Emitting the reputation updates the star row's stars, which are read
                    // straight afterwards, so one object serves both values. Both are exact in
                    // binary, so the names come out as StarRow425 and StarRow475 without rounding.
                    score.zoo_reputation_updated.emit(value);
                    top = draw_star_score_row(frame, *list, pictures, star_row.stars(),
                                              {panel.Min.x + pad, top},
                                              "StarRow" + std::to_string(static_cast<int>(value * 100)))
                              .Max.y +
                          pad;
                }
                for (std::size_t i = 0; i < rows.size(); ++i)
                    top = draw_review_row(frame, *list, pictures, rows[i], {panel.Min.x + pad, top},
                                          panel.GetWidth() - 2.0f * pad, "Review" + std::to_string(i))
                              .Max.y +
                          pad * 0.5f;
            }
            // Outside the condition because Dear ImGui wants an End for every Begin, even when the
            // window has nothing to draw.
            ImGui::End();
        };
        const auto backdrop = [&] { frames.target().canvas().clear(kBackdrop); };
        frames.frame(backdrop, draw);
        save(frames.frame(backdrop, draw), "review_rows_" + layout.name);

        const char* parts[] = {"StarRow425", "StarRow475", "Review0", "Review1", "Review2"};
        for (const char* part : parts) EXPECT_TRUE(rects.find(part)) << part;
        EXPECT_TRUE(rects.find("Review0Reason"));
        EXPECT_FALSE(rects.find("Review1Reason"));
        EXPECT_FALSE(rects.find("Review2Reason"));
        EXPECT_TRUE(rects.find("Review1Line0"));
        EXPECT_FALSE(rects.find("Review1Line1"));
        const zoo::WidgetRect screen{{0.0, 0.0},
                                     {static_cast<double>(layout.width), static_cast<double>(layout.height)}};
        testing::expect_tidy(rects, parts, screen);
    }
}

}  // namespace
}  // namespace platform

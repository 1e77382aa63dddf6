/*
 * Runs the in-game screen with its notification panel and top message over a drawn zoo ground, and
 * checks where widgets land, which pixels they change and how they answer taps and drags. A Scene
 * joins the display, the frame driver, the screen's logic and its view; tests change state through
 * the screen or the signal bus and then draw. Drawing registers the widgets' rectangles, which the
 * layout checks and taps look up by name, so a frame has to follow a change before its widgets can
 * be found. The parameterised suites also write a picture for each layout and mode.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "engine/input_router.h"
#include "platform/new_zoo_ground.h"
#include "platform/offscreen.h"
#include "platform/ui/in_game_screen_view.h"
#include "platform/ui/notification_panel_view.h"
#include "platform/ui/top_message_view.h"
#include "platform/ui_frames.h"
#include "services/display_manager.h"
#include "support/game_fixture.h"
#include "ui/in_game_screen.h"
#include "ui/notification_panel.h"
#include "ui/top_message.h"

namespace platform {
namespace {

using testing::kLayouts;
using testing::Layout;
using testing::UiFrames;
using zoo::ScreenRegion;
using zoo::IdRefs::SCREEN_ORIENTATIONS;
using zoo::IdRefs::TOOLS;

// The panels of the screen that sit side by side: none may cover another.
const char* const kPanels[] = {
    "MoneyContainer", "DateLabel",       "PeepCountLabel",    "ReputationStars", "QuestWarning",
    "Top-Right",      "MainMargin",      "MainToolContainer", "BottomPanel",     "AnimalModeButtonContainer",
    "ConstructUI",    "AnimalModeMargin"};

// The in-game screen of a running zoo on the software renderer, over a new zoo's ground where the player
// starts.
class InGameScreenRender : public zoo::testing::GameFixture {
  protected:
    // Everything one test draws with. Signals reach only what is already connected, so tests build
    // the Scene before fill_zoo and the signals they emit.
    class Scene {
      public:
        explicit Scene(const Layout& layout)
            : display_(engine::Vec2{static_cast<double>(layout.width), static_cast<double>(layout.height)}),
              frames_(layout.width, layout.height, testing::set_layout(display_, layout)),
              ground_(frames_.target().canvas()),
              view_of_zoo_(zoo::testing::NewZooGround::start_view(display_.size())) {}

        zoo::InGameScreen& screen() { return screen_; }
        zoo::NotificationPanel& notifications() { return notifications_; }
        float scale() const { return frames_.scale(); }

        // Draws frames with the pointer at `pointer` (pressed or not); the last frame's pixels.
        engine::Image frame(ImVec2 pointer = UiFrames::kPointerAway, bool pressed = false) {
            // The ground and the interface go in as separate callbacks, which lets ground() draw
            // the first without the second.
            return frames_.frame(zoo_ground(), views(), pointer, pressed);
        }

        // The zoo as the frames show it, without the interface.
        engine::Image ground() {
            // This draws into the same target as the frames, so an image wanted with the interface
            // has to be taken before.
            ground_.draw(view_of_zoo_);
            return frames_.target().read_pixels();
        }

        // Two frames are drawn and the second is returned, so whatever ImGui works out in one
        // frame and applies in the next has settled.
        engine::Image settled_frame() {
            zoo::game_clock().run_for(1.0);  // unfolds done
            frame();
            return frame();
        }

        // The middle of a widget's rectangle as last registered: one at (100, 20) of size 60 by 40
        // gives (130, 40). A widget that was not drawn gives kPointerAway, so a tap on it misses
        // quietly instead of failing; tests that depend on the widget compare against that value
        // first.
        ImVec2 centre_of(std::string_view widget) const {
            const auto rect = screen_.widget_rects().find(widget);
            if (!rect) return UiFrames::kPointerAway;
            return {static_cast<float>(rect->position.x + rect->size.x / 2),
                    static_cast<float>(rect->position.y + rect->size.y / 2)};
        }

        void tap(std::string_view widget) { frames_.tap(zoo_ground(), views(), centre_of(widget)); }

      private:
        // The callbacks capture this, so they are made anew for each use and must not outlive the
        // Scene.
        UiFrames::Draw zoo_ground() {
            return [this] { ground_.draw(view_of_zoo_); };
        }
        UiFrames::Draw views() {
            return [this] {
                const float scale = frames_.scale();
                // The screen's view is drawn first because its draw returns where the notification
                // panel and the top message belong in this frame.
                const InGameScreenView::OverlayPlaces places =
                    view_.draw(scale, display_.current_orientation());
                draw_notification_panel(notifications_, places.notification_panel, scale);
                draw_top_message(top_message_, places.top_message, scale);
            };
        }

        // The order of these members matters. frames_ is built from the display as set_layout
        // arranges it, ground_ draws on the canvas of frames_, and view_ needs both screen_ and
        // the renderer of frames_.
        zoo::DisplayManager display_;
        UiFrames frames_;
        zoo::testing::NewZooGround ground_;
        engine::View view_of_zoo_;
        zoo::InGameScreen screen_{display_};
        InGameScreenView view_{screen_, frames_.target().renderer()};
        zoo::NotificationPanel notifications_{[] { return true; }};
        zoo::TopMessage top_message_;
    };

    // A zoo a few months in, with a handful of stored animals.
    void fill_zoo() {
        services().game_clock.step();
        services().time_manager.start_timer();
        // Calling the month handler four times passes the months without playing through them.
        for (int month = 0; month < 4; ++month) services().time_manager.on_month_pass();
        play(50.0);
        services().zoo_manager.set_peep_count(128);
        // Rating and money are announced with chosen values, so the pictures do not hang on what
        // the short stretch of play happened to earn.
        services().score_manager.star_score_updated.emit(3.5);
        zoo::signal_bus().money_changed.emit(48250.0);
        for (const zoo::IdRefs::ANIMAL_SPECIES species :
             {zoo::IdRefs::ANIMAL_SPECIES::AFRICAN_LION, zoo::IdRefs::ANIMAL_SPECIES::RED_PANDA,
              zoo::IdRefs::ANIMAL_SPECIES::ZEBRA, zoo::IdRefs::ANIMAL_SPECIES::EMPEROR_PENGUIN,
              zoo::IdRefs::ANIMAL_SPECIES::CAPYBARA, zoo::IdRefs::ANIMAL_SPECIES::KORDOFAN_GIRAFFE}) {
            auto& storage = services().animal_storage_manager;
            storage.add_animal_data(storage.create_animal(services().content_manager.animals.at(species),
                                                          zoo::IdRefs::ANIMAL_SOURCES::STORE),
                                    false);
        }
    }

    // Goes through the signal bus as the game's own messages do, so it has no effect on a Scene
    // that is built later.
    static void show_feedback() {
        zoo::signal_bus().notification.emit(zoo::tr("QUEST_03_INTRO_02"), engine::Vec2{100.0, 50.0});
        zoo::signal_bus().top_screen_message.emit(zoo::tr("GAME_SAVED"));
    }

    static void write(const engine::Image& image, const std::string& name) {
        // The name must differ between shots, or a later picture replaces an earlier one.
        EXPECT_TRUE(write_png(image, "in_game_screen_" + name + ".png"));
    }

    // Every panel inside the screen, no two overlapping.
    static void expect_tidy(const zoo::InGameScreen& screen, const Layout& layout) {
        const zoo::WidgetRect whole{{0.0, 0.0},
                                    {static_cast<double>(layout.width), static_cast<double>(layout.height)}};
        testing::expect_tidy(screen.widget_rects(), kPanels, whole);
    }
};

// Runs its test once for each entry of kLayouts.
class InGameScreenLayouts : public InGameScreenRender, public ::testing::WithParamInterface<Layout> {};

TEST_P(InGameScreenLayouts, NormalLayoutWithANotificationAndATopMessage) {
    const Layout& layout = GetParam();
    Scene scene(layout);
    fill_zoo();
    scene.settled_frame();
    // Emitted after the settled frame, because settling moves the game clock on by a second, which
    // would use up part of the messages' time on screen.
    show_feedback();
    const engine::Image image = scene.frame();
    write(image, layout.name);
    expect_tidy(scene.screen(), layout);
    for (const char* widget : {"BuildModeButton", "AnimalModeButton", "MoneyContainer", "Top-Right"})
        EXPECT_TRUE(scene.screen().widget_rects().find(widget)) << widget;
    const ImVec2 build = scene.centre_of("BuildModeButton");
    // The centre is truncated to a whole pixel, so 130.5 reads pixel 130.
    const int x = static_cast<int>(build.x);
    const int y = static_cast<int>(build.y);
    EXPECT_NE(image.pixel(x, y), scene.ground().pixel(x, y));  // the button covers the zoo
}

INSTANTIATE_TEST_SUITE_P(Shots, InGameScreenLayouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& shot) { return shot.param.name; });

// One state of the screen: how to enter it and which widgets must then be registered. The name
// becomes part of a test name and of a picture's file name, so it has to be unique and made of
// letters, digits and underscores, as GoogleTest requires.
struct Mode {
    std::string name;
    std::function<void(zoo::InGameScreen&)> enter;
    std::vector<std::string> widgets;
};

const Mode kModes[] = {
    {"build",
     [](zoo::InGameScreen& s) { s.on_build_mode_button_toggled(true); },
     {"PathMenuButton", "EnclosureMenuButton", "BulldozerMenuButton"}},
    {"path_tool",
     [](zoo::InGameScreen& s) {
         // Build mode comes first, then the choice of tool arrives as a signal, so no construction
         // menu has to be drawn or tapped.
         s.on_build_mode_button_toggled(true);
         zoo::signal_bus().tool_selected.emit(TOOLS::PATH, zoo::ToolData{});
     },
     {"ContextualBulldozer", "FreeCamera", "CloseToolButton", "GoBackButton", "ToolLabel"}},
    {"building",
     [](zoo::InGameScreen& s) {
         s.on_build_mode_button_toggled(true);
         zoo::signal_bus().tool_selected.emit(TOOLS::BUILDING, zoo::ToolData{});
         s.toggle_free_camera(true);
     },
     {"RotateButton", "BuildButton", "Build"}},
    {"enclosure_drag",
     [](zoo::InGameScreen& s) {
         s.on_build_mode_button_toggled(true);
         zoo::signal_bus().tool_selected.emit(TOOLS::ENCLOSURE, zoo::ToolData{});
         // No pointer moves here: the signals for a started highlight and an area size are enough
         // to bring up the cancel area and the size label.
         zoo::signal_bus().highlight_started.emit();
         zoo::signal_bus().area_size_label.emit({12.9, 7.2});
     },
     {"CancelArea", "AreaLabel"}},
    {"bulldozers",
     [](zoo::InGameScreen& s) {
         s.on_build_mode_button_toggled(true);
         s.on_bulldozer_tool();
         s.on_bulldozer_tool_selected(TOOLS::BULLDOZER_PATH);
     },
     {"SceneryBulldozer", "LakeBulldozer"}},
    {"animals",
     [](zoo::InGameScreen& s) {
         s.toggle_animal_mode();
         s.on_carousel_card_touched(1);
     },
     {"ExpeditionsButton", "AnimalCarouselList", "SpeciesInfo", "CloseAnimalModeButton"}},
    {"animals_with_bars",
     [](zoo::InGameScreen& s) {
         s.toggle_animal_mode();
         // From here BuildModeButton is expected next to the mode's own button, so the overlap
         // check sees both sets together.
         s.on_cam_pressed();
     },
     {"ExpeditionsButton", "BuildModeButton"}},
    {"tool_with_bars",
     [](zoo::InGameScreen& s) {
         s.on_build_mode_button_toggled(true);
         zoo::signal_bus().tool_selected.emit(TOOLS::DECORATION, zoo::ToolData{});
         s.on_cam_pressed();
     },
     {"BuildModeButton", "ContextualBulldozer", "RotateButton"}},
};

// Points into kLayouts and kModes, which last for the whole program, so the parameters GoogleTest
// keeps stay valid.
struct ModeShot {
    const Layout* layout;
    const Mode* mode;
};

std::vector<ModeShot> mode_shots() {
    std::vector<ModeShot> shots;
    // Four layouts times eight modes give 32 shots. The inner loop takes each mode by reference,
    // since the address of a loop copy would dangle.
    for (const Layout* layout : {&kLayouts[1], &kLayouts[3], &kLayouts[4], &kLayouts[5]}) {
        for (const Mode& mode : kModes) shots.push_back({layout, &mode});
    }
    return shots;
}

// Each mode as the player reaches it, in both orientations at the larger scale.
class InGameScreenModes : public InGameScreenRender, public ::testing::WithParamInterface<ModeShot> {};

TEST_P(InGameScreenModes, StayTidy) {
    const Layout& layout = *GetParam().layout;
    const Mode& mode = *GetParam().mode;
    Scene scene(layout);
    fill_zoo();
    // One frame is drawn before the mode is entered, so the change happens on a screen that has
    // already been laid out, as it does in play.
    scene.frame();
    mode.enter(scene.screen());
    const engine::Image image = scene.settled_frame();
    write(image, layout.name + "_" + mode.name);
    expect_tidy(scene.screen(), layout);
    for (const std::string& widget : mode.widgets)
        EXPECT_TRUE(scene.screen().widget_rects().find(widget)) << widget;
}

INSTANTIATE_TEST_SUITE_P(Shots, InGameScreenModes, ::testing::ValuesIn(mode_shots()),
                         [](const ::testing::TestParamInfo<ModeShot>& shot) {
                             // Layout and mode together make the name unique, since each mode
                             // appears once per layout.
                             return shot.param.layout->name + "_" + shot.param.mode->name;
                         });

TEST_F(InGameScreenRender, TappingTheDrawnButtonsDrivesTheScreen) {
    Scene scene(kLayouts[0]);
    fill_zoo();
    // A tap aims at rectangles from the last drawn frame, so the screen has to be settled before
    // the first tap and again after each change that brings new buttons.
    scene.settled_frame();
    scene.tap("BuildModeButton");
    EXPECT_TRUE(scene.screen().is_build_mode_button_pressed());

    // Declared before the connection whose handler refers to it, so it is destroyed after that
    // connection.
    std::vector<zoo::IdRefs::CONSTRUCTION_MENUS> menus;
    engine::Connection opened = zoo::signal_bus().open_construction_menu.connect(
        [&](zoo::IdRefs::CONSTRUCTION_MENUS menu) { menus.push_back(menu); });
    scene.settled_frame();
    scene.tap("PathMenuButton");
    EXPECT_EQ(menus, std::vector{zoo::IdRefs::CONSTRUCTION_MENUS::PATH});

    // Leaves build mode's widgets behind, so that the next settled frame offers AnimalModeButton
    // to tap.
    scene.screen().show_ui();
    scene.settled_frame();
    scene.tap("AnimalModeButton");
    EXPECT_TRUE(scene.screen().regions().is_shown(ScreenRegion::ANIMAL_MODE_MARGIN));
}

// The Build button of a footprint is drawn dimmed and ignores taps until the footprint is valid.
TEST_F(InGameScreenRender, TheBuildButtonActsOnlyWhenEnabled) {
    Scene scene(kLayouts[0]);
    fill_zoo();
    scene.screen().on_build_mode_button_toggled(true);
    zoo::signal_bus().tool_selected.emit(TOOLS::BUILDING, zoo::ToolData{});
    int built = 0;
    engine::Connection counting = zoo::signal_bus().building_built.connect([&] { ++built; });
    const engine::Image disabled = scene.settled_frame();
    const ImVec2 button = scene.centre_of("BuildButton");
    // Shows that the button really is drawn; otherwise the tap would miss and the count of 0 would
    // prove nothing.
    ASSERT_NE(button.x, UiFrames::kPointerAway.x);
    scene.tap("BuildButton");
    EXPECT_EQ(built, 0);

    scene.screen().set_build_button_enabled(true);
    const engine::Image enabled = scene.settled_frame();
    const int x = static_cast<int>(button.x);
    const int y = static_cast<int>(button.y);
    // Both images are read at the same point, so this relies on the button staying in place when
    // it is enabled.
    EXPECT_NE(enabled.pixel(x, y), disabled.pixel(x, y));
    scene.tap("BuildButton");
    EXPECT_EQ(built, 1);
}

// The tutorial finds its five buttons by name wherever the layout put them.
TEST_F(InGameScreenRender, TheTutorialsButtonsAreFoundByName) {
    Scene scene(kLayouts[2]);
    fill_zoo();
    // A set, because a button may be registered in more than one of the three states but must
    // count once.
    std::set<std::string_view> found;
    const auto collect = [&] {
        scene.settled_frame();
        for (std::string_view name : zoo::InGameScreen::kTutorialButtons) {
            if (scene.screen().widget_rects().find(name)) found.insert(name);
        }
    };
    // The plain screen, build mode and animal mode are searched in turn; a button has to turn up
    // in at least one of them.
    collect();
    scene.screen().on_build_mode_button_toggled(true);
    collect();
    scene.screen().toggle_animal_mode();
    collect();
    EXPECT_EQ(found.size(), zoo::InGameScreen::kTutorialButtons.size());
}

TEST_F(InGameScreenRender, ThePointerOverAPanelBelongsToTheInterface) {
    Scene scene(kLayouts[0]);
    fill_zoo();
    scene.settled_frame();
    // Drawn twice because ImGui decides who gets the mouse at the start of a frame, from the
    // windows it knows from the frame before.
    scene.frame(scene.centre_of("BuildModeButton"));
    scene.frame(scene.centre_of("BuildModeButton"));
    EXPECT_TRUE(ImGui::GetIO().WantCaptureMouse);
    // A point over no panel; here too the second frame lets the decision settle.
    scene.frame({640.0f, 360.0f});
    scene.frame({640.0f, 360.0f});
    EXPECT_FALSE(ImGui::GetIO().WantCaptureMouse);  // the map's
}

TEST_F(InGameScreenRender, AHiddenScreenDrawsNothingAndRegistersNothing) {
    Scene scene(kLayouts[0]);
    fill_zoo();
    scene.settled_frame();
    zoo::signal_bus().ui_visibility.emit(false);
    scene.frame();
    // The button was registered by the settled frame, so this also shows that a hidden frame
    // leaves no old rectangle behind.
    EXPECT_FALSE(scene.screen().widget_rects().find("BuildModeButton"));
}

// A drag's pointer is the game's own: ImGui's mouse stays where it is (as under synthetic input or a remote
// desktop), and the cancel area still sees the drag arrive and leave.
TEST_F(InGameScreenRender, TheCancelAreaFollowsTheGamesPointer) {
    Scene scene(kLayouts[0]);
    fill_zoo();
    scene.screen().on_build_mode_button_toggled(true);
    zoo::signal_bus().tool_selected.emit(TOOLS::PATH, zoo::ToolData{});
    zoo::signal_bus().highlight_started.emit();
    scene.settled_frame();
    const ImVec2 area = scene.centre_of("CancelArea");
    // If the area were not drawn, its centre would be the away point and the drag below would test
    // nothing.
    ASSERT_NE(area.x, UiFrames::kPointerAway.x);

    // Sends the drag through the input router and then draws a frame with ImGui's pointer away, so
    // only the game's pointer can change the label.
    const auto drag_to = [&](ImVec2 point) {
        zoo::input_router().route(engine::TouchDrag{0, {point.x, point.y}}, {});
        scene.frame();  // ImGui's pointer stays away
    };
    // The press and the drags share pointer index 0, which makes them one gesture, and the press
    // comes first.
    zoo::input_router().route(engine::TouchPress{0, {640.0, 300.0}}, {});
    drag_to({640.0f, 300.0f});
    EXPECT_EQ(scene.screen().cancel_area().label_key(), "UI_CONST_DRAG_TO_CANCEL");
    drag_to(area);
    EXPECT_EQ(scene.screen().cancel_area().label_key(), "UI_CONST_CANCEL_AREA");
    // Moving off again shows that leaving is noticed as well as arriving: the label must return to
    // its first text.
    drag_to({640.0f, 300.0f});
    EXPECT_EQ(scene.screen().cancel_area().label_key(), "UI_CONST_DRAG_TO_CANCEL");
}

}  // namespace
}  // namespace platform

/*
 * Draws the shell's ImGui views over a new zoo off screen, saves pictures of them and checks
 * chosen pixels and taps. ShellFrames owns the target, the ground and the camera view, and each
 * test gives it a function that draws the views. State reaches the views through the signal bus,
 * so the objects that listen are made before anything is emitted. Picture tests compare a frame
 * with the same ground drawn bare, while the press test taps at fixed points and reads what
 * changed in the objects.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/new_zoo_ground.h"
#include "platform/offscreen.h"
#include "platform/ui/confirmation_view.h"
#include "platform/ui/floating_text_view.h"
#include "platform/ui/info_bubble_view.h"
#include "platform/ui/notification_panel_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/top_message_view.h"
#include "platform/ui_frames.h"
#include "services/display_manager.h"
#include "support/game_fixture.h"
#include "ui/confirmation_host.h"
#include "ui/floating_text_layer.h"
#include "ui/info_bubble.h"
#include "ui/notification_panel.h"
#include "ui/top_message.h"
#include "world/tile_map_ref.h"

namespace platform {
namespace {

using testing::kLayouts;
using testing::Layout;
using testing::UiFrames;
using zoo::DisplayManager;

// Where the shots look: the savanna of a new zoo just inside the gate, whose paths show below.
const engine::Vec2 kZebraPlace = zoo::TileMapRef::cell_to_position({-4, 36});

// The view of the shots: the zebra a little below the middle, at the UI scale's zoom.
engine::View view_of_zoo(engine::Vec2 size, double zoom) {
    // World y grows downwards, so looking 60 units above the zebra puts it below the middle.
    return engine::View::centred_on(kZebraPlace + engine::Vec2{0, -60}, size, zoom);
}

// An animal standing inside the gate, with its bubble.
struct Zebra : engine::Object {
    // The bubble holds a reference to this object and a function that captures `this`, so a Zebra
    // must stay where it was made for as long as its bubble is used.
    Zebra()
        : bubble(
              *this,
              [] {
                  return zoo::InfoBubbleLines{"Zara the Zebra", "Happy with the enclosure"};
              },
              [this] { return position; }) {}
    engine::Vec2 position = kZebraPlace;
    zoo::InfoBubble bubble;
};

using DrawUi = std::function<void(float scale, const engine::View&)>;

// Frames of the shell's views over a new zoo.
class ShellFrames {
  public:
    // The members are initialised in the order they are declared: the ground needs the canvas of
    // frames_, and the view needs its scale. The layout holds a step, not a scale, and at() throws
    // if the step is out of range.
    explicit ShellFrames(const Layout& layout)
        : frames_(layout.width, layout.height,
                  static_cast<float>(
                      DisplayManager::possible_scales.at(static_cast<std::size_t>(layout.scale_step)))),
          ground_(frames_.target().canvas()),
          view_(view_of_zoo({static_cast<double>(layout.width), static_cast<double>(layout.height)},
                            frames_.scale())) {}

    void frame(const DrawUi& draw_ui, ImVec2 pointer = UiFrames::kPointerAway, bool pressed = false) {
        frames_.frame(zoo_ground(), views(draw_ui), pointer, pressed);
    }
    // A tap at `point`, then a frame for what the tap changed.
    void click(const DrawUi& draw_ui, ImVec2 point) {
        frames_.tap(zoo_ground(), views(draw_ui), point);
        frame(draw_ui);
    }

    // Reads whatever was drawn last, so it shows the views only until ground() is called.
    engine::Image image() { return frames_.target().read_pixels(); }
    // The zoo as the frames show it, without the views.
    engine::Image ground() {
        // Draws over the shared target and so wipes the views from it; take the picture of the
        // views first.
        ground_.draw(view_);
        return image();
    }
    float scale() const { return frames_.scale(); }

  private:
    UiFrames::Draw zoo_ground() {
        return [this] { ground_.draw(view_); };
    }
    UiFrames::Draw views(const DrawUi& draw_ui) {
        // Holds draw_ui by reference, so the result may be used only during the call that received
        // it and must not be stored.
        return [this, &draw_ui] { draw_ui(frames_.scale(), view_); };
    }

    // Keep this first: the two members below are built from it.
    UiFrames frames_;
    zoo::testing::NewZooGround ground_;
    engine::View view_;
};

class ShellViewsRender : public zoo::testing::GameFixture {
  protected:
    struct Picture {
        engine::Image image;
        engine::Image ground;  // the same place without the views

        // Compares exact colours, so a view that happens to paint the ground's own colour counts
        // as ground.
        bool shows_ground_at(int x, int y) const { return image.pixel(x, y) == ground.pixel(x, y); }
    };

    // A few frames of `draw_ui`, written to shell_views/<name>.png.
    static Picture render(const Layout& shot, const DrawUi& draw_ui) {
        ShellFrames frames(shot);
        // ImGui sizes an auto-fitting window from what it measured the frame before, so a single
        // frame could show a layout that has not settled.
        for (int frame = 0; frame < 3; ++frame) frames.frame(draw_ui);
        // Read before frames.ground() below, which draws over the same target.
        const engine::Image image = frames.image();
        EXPECT_TRUE(write_png(image, std::filesystem::path("shell_views") / (shot.name + ".png")));
        return {image, frames.ground()};
    }

    // The layouts, named after the scene.
    static std::vector<Layout> shots(const std::string& scene) {
        // A copy, so the new names stay out of the shared table.
        std::vector<Layout> named(std::begin(kLayouts), std::end(kLayouts));
        for (Layout& layout : named) layout.name = scene + "_" + layout.name;
        return named;
    }

    // A relative path, so the folder appears where the test runs; render() writes into it, and an
    // existing folder is no error.
    ShellViewsRender() { std::filesystem::create_directories("shell_views"); }
};

// Unpacks ImGui's packed colour into an engine colour for comparing with pixels. Each cast keeps
// the lowest 8 bits after the shift, and alpha is set to 255 whatever the theme's value.
engine::Color theme_card() {
    const ImU32 card = theme::color::kCard;
    return {static_cast<std::uint8_t>(card >> IM_COL32_R_SHIFT),
            static_cast<std::uint8_t>(card >> IM_COL32_G_SHIFT),
            static_cast<std::uint8_t>(card >> IM_COL32_B_SHIFT), 255};
}

// The views are filled through signals alone, so the panel, the text layer and the message have to
// exist before the emits. The same state is then drawn once in each layout.
TEST_F(ShellViewsRender, FeedbackOverTheMap) {
    zoo::game_manager().game_running = true;
    zoo::NotificationPanel panel([] { return true; });
    zoo::FloatingTextLayer floating([] { return kZebraPlace; });
    zoo::TopMessage top_message;
    Zebra zebra;
    zoo::signal_bus().notification.emit("Zara the Zebra had a baby!", {10, 10});
    zoo::signal_bus().top_screen_message.emit(zoo::tr("GAME_SAVED"));
    zoo::signal_bus().tooltip.emit("Not enough money", kZebraPlace + engine::Vec2{-150, 40});
    zoo::signal_bus().money_tooltip.emit(10.0, false, kZebraPlace + engine::Vec2{120, 80});
    zoo::signal_bus().money_tooltip.emit(12.5, true, kZebraPlace + engine::Vec2{140, -120});
    zebra.bubble.open();
    play(0.5);

    for (const Layout& shot : shots("feedback")) {
        const Picture picture = render(shot, [&](float scale, const engine::View& view) {
            draw_floating_texts(floating, view, scale);
            draw_info_bubble(zebra.bubble, view);
            draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
            draw_top_message(top_message, 16.0f * scale, scale);
        });
        const engine::Image& image = picture.image;
        const double scale = DisplayManager::possible_scales.at(static_cast<std::size_t>(shot.scale_step));
        // Turns a length at scale 1 into pixels: at a scale of 1.5, 20 becomes 30.
        const auto scaled = [&](double length) { return static_cast<int>(length * scale); };
        // The message is drawn from 16 down, so 20 lies just inside its top edge, where the plain
        // card colour is expected.
        EXPECT_EQ(image.pixel(image.width() / 2, scaled(20)), theme_card())
            << shot.name << ": the top message";
        // The panel starts at (16, 96), so this point is 184 across and 24 down inside it, before
        // scaling.
        EXPECT_FALSE(picture.shows_ground_at(scaled(200), scaled(120)))
            << shot.name << ": the notification bar";
        // The far corner must still be bare map: these views may not cover or dim the whole
        // screen.
        EXPECT_TRUE(picture.shows_ground_at(image.width() - 8, image.height() - 8)) << shot.name;
    }
}

TEST_F(ShellViewsRender, HistoryAndConfirmation) {
    zoo::NotificationPanel panel([] { return true; });
    zoo::ConfirmationHost confirmations;
    for (const char* text : {"A lion cub was born", "Staff member Ana quit", "Test notification!",
                             "The flamingo enclosure needs cleaning", "Your zoo reached a new level"}) {
        zoo::signal_bus().notification.emit(text, {1, 2});
    }
    // Opens the history, so the pictures show the list of the five notifications and not just the
    // bar.
    panel.on_panel_button_pressed();
    zoo::signal_bus().open_confirmation_popup.emit([](const zoo::ConfirmationData&) {},
                                                   "Do you really want to demolish the Ice Cream Stand?", {});
    for (const Layout& shot : shots("dialogs")) {
        const Picture picture = render(shot, [&](float scale, const engine::View&) {
            draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
            draw_confirmation_popups(confirmations, scale);
        });
        const int x = picture.image.width() - 8;
        const int y = picture.image.height() - 8;
        // The same corner shows bare ground in the feedback test; here the open question must have
        // changed it, which proves the dimming reaches the edge of the screen.
        EXPECT_FALSE(picture.shows_ground_at(x, y)) << shot.name << ": dimmed";
    }
}

TEST_F(ShellViewsRender, PressesReachThePanelTheBubbleAndTheQuestion) {
    zoo::NotificationPanel panel([] { return true; });
    zoo::ConfirmationHost confirmations;
    Zebra zebra;
    std::vector<engine::Object*> popups;
    engine::Connection open = zoo::signal_bus().open_popup.connect(
        [&](zoo::SignalBus::OptionalPosition, engine::Object* element) { popups.push_back(element); });
    int confirmed = 0;
    // The tap points below are plain pixels that fit this layout; another size or scale would need
    // new ones.
    ShellFrames frames(kLayouts[0]);
    // Captures by reference, so each frame draws the current state of the objects, including what
    // the last tap changed.
    const DrawUi draw = [&](float scale, const engine::View& view) {
        draw_info_bubble(zebra.bubble, view);
        draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
        draw_confirmation_popups(confirmations, scale);
    };

    // With the panel at (16, 96) and a scale of 1, this is 24 pixels in from its left and top
    // edges.
    frames.click(draw, {40, 120});  // the round button at the panel's left end
    EXPECT_TRUE(panel.panel_open());

    zebra.bubble.open();
    play(0.5);
    // Uses the same view as the frames, so the size here has to match the layout's.
    const engine::Vec2 anchor = view_of_zoo({1280, 720}, frames.scale()).to_screen(zebra.position);
    frames.frame(draw);
    // The more-info button sits at the card's right end, whose place follows the name's width, level with
    // the card's middle above the anchor.
    bool opened = false;
    // Taps every 4 pixels to the right of the anchor, 40 times at most, and stops at the first tap
    // that opens a popup. Going on could open it again and spoil the exact list checked below.
    for (float x = static_cast<float>(anchor.x); x < anchor.x + 160 && !opened; x += 4) {
        frames.click(draw, {x, static_cast<float>(anchor.y - 60 - 8 - 23)});
        opened = !popups.empty();
    }
    // Exactly one request, and for the zebra itself: the bubble passes on the object it was made
    // with.
    EXPECT_EQ(popups, std::vector<engine::Object*>{&zebra});
    EXPECT_FALSE(zebra.bubble.is_visible());

    zoo::signal_bus().open_confirmation_popup.emit([&](const zoo::ConfirmationData&) { ++confirmed; },
                                                   "Sure?", {});
    // Draws the question once before the taps, so that it is already on screen when the pointer
    // goes down.
    frames.frame(draw);
    frames.click(draw, {520, 40});  // beside the question: nothing
    // Neither answered nor closed: a tap outside must leave the question waiting.
    EXPECT_EQ(confirmations.popups().size(), 1u);
    frames.click(draw, {750, 380});  // the right-hand button of the popup in the middle: yes
    EXPECT_TRUE(confirmations.popups().empty());
    // Counts the calls, so an answer delivered twice would fail as surely as one that never came.
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace platform

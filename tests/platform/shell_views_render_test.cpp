#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/display_manager.h"
#include "platform/imgui_renderer.h"
#include "platform/new_zoo_ground.h"
#include "platform/offscreen.h"
#include "platform/ui/confirmation_view.h"
#include "platform/ui/floating_text_view.h"
#include "platform/ui/info_bubble_view.h"
#include "platform/ui/notification_panel_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/top_message_view.h"
#include "support/game_fixture.h"
#include "ui/confirmation_host.h"
#include "ui/floating_text_layer.h"
#include "ui/info_bubble.h"
#include "ui/notification_panel.h"
#include "ui/top_message.h"
#include "world/tile_map_ref.h"

namespace platform {
namespace {

using zoo::DisplayManager;

// Where the shots look: the savanna of a new zoo just inside the gate, whose paths show below.
const engine::Vec2 kZebraPlace = zoo::TileMapRef::cell_to_position({-4, 36});

// The view of the shots: the zebra a little below the middle, at the UI scale's zoom.
engine::View view_of_zoo(engine::Vec2 size, double zoom) {
    return engine::View::centred_on(kZebraPlace + engine::Vec2{0, -60}, size, zoom);
}

// An animal standing inside the gate, with its bubble.
struct Zebra : engine::Object {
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

// ImGui frames of the shell's views over a new zoo, headless, on the software renderer. The pointer is
// set between frames, as the dummy video driver gives the window no focus for real events.
class UiFrames {
  public:
    UiFrames(engine::Vec2 size, int scale_step)
        : scale_(
              static_cast<float>(DisplayManager::possible_scales.at(static_cast<std::size_t>(scale_step)))),
          target_(static_cast<int>(size.x), static_cast<int>(size.y)),
          context_(ImGui::CreateContext(target_.fonts().atlas()), &ImGui::DestroyContext),
          renderer_(target_.renderer()),
          ground_(target_.canvas()),
          view_(view_of_zoo(size, scale_)) {
        target_.fonts().build(theme::font_pixel_size(scale_));
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {static_cast<float>(size.x), static_cast<float>(size.y)};
        io.DeltaTime = 1.0f / 60.0f;
        theme::apply(ImGui::GetStyle(), scale_);
    }

    void frame(const DrawUi& draw_ui, ImVec2 pointer = {-1.0f, -1.0f}, bool pressed = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = pointer;
        io.MouseDown[0] = pressed;
        ground_.draw(view_);
        ImGui::NewFrame();
        draw_ui(scale_, view_);
        ImGui::Render();
        renderer_.render(*ImGui::GetDrawData());
    }
    // A press and release at `point`, then a frame for what the press changed.
    void click(const DrawUi& draw_ui, ImVec2 point) {
        frame(draw_ui, point, false);
        frame(draw_ui, point, true);
        frame(draw_ui, point, false);
        frame(draw_ui);
    }

    engine::Image image() const { return target_.read_pixels(); }
    // The zoo as the frames show it, without the views.
    engine::Image ground() {
        ground_.draw(view_);
        return image();
    }
    float scale() const { return scale_; }

  private:
    float scale_;
    OffscreenTarget target_;
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_;
    ImguiRenderer renderer_;
    zoo::testing::NewZooGround ground_;
    engine::View view_;
};

class ShellViewsRender : public zoo::testing::GameFixture {
  protected:
    struct Shot {
        engine::Vec2 size;
        int scale_step;
        std::string name;
    };

    struct Picture {
        engine::Image image;
        engine::Image ground;  // the same place without the views

        bool shows_ground_at(int x, int y) const { return image.pixel(x, y) == ground.pixel(x, y); }
    };

    // A few frames of `draw_ui`, written to shell_views/<name>.png.
    static Picture render(const Shot& shot, const DrawUi& draw_ui) {
        UiFrames frames(shot.size, shot.scale_step);
        for (int frame = 0; frame < 3; ++frame) frames.frame(draw_ui);
        const engine::Image image = frames.image();
        EXPECT_TRUE(write_png(image, std::filesystem::path("shell_views") / (shot.name + ".png")));
        return {image, frames.ground()};
    }

    static std::vector<Shot> shots(const std::string& scene) {
        return {{{1280, 720}, 0, scene + "_landscape_step0"},
                {{1280, 720}, 3, scene + "_landscape_step3"},
                {{720, 1280}, 0, scene + "_portrait_step0"},
                {{720, 1280}, 3, scene + "_portrait_step3"}};
    }

    ShellViewsRender() { std::filesystem::create_directories("shell_views"); }
};

engine::Color theme_card() {
    const ImU32 card = theme::color::CARD;
    return {static_cast<std::uint8_t>(card >> IM_COL32_R_SHIFT),
            static_cast<std::uint8_t>(card >> IM_COL32_G_SHIFT),
            static_cast<std::uint8_t>(card >> IM_COL32_B_SHIFT), 255};
}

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

    for (const Shot& shot : shots("feedback")) {
        const Picture picture = render(shot, [&](float scale, const engine::View& view) {
            draw_floating_texts(floating, view, scale);
            draw_info_bubble(zebra.bubble, view);
            draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
            draw_top_message(top_message, 16.0f * scale, scale);
        });
        const engine::Image& image = picture.image;
        const double scale = DisplayManager::possible_scales.at(static_cast<std::size_t>(shot.scale_step));
        const auto scaled = [&](double length) { return static_cast<int>(length * scale); };
        EXPECT_EQ(image.pixel(image.width() / 2, scaled(20)), theme_card())
            << shot.name << ": the top message";
        EXPECT_FALSE(picture.shows_ground_at(scaled(200), scaled(120)))
            << shot.name << ": the notification bar";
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
    panel.on_panel_button_pressed();
    zoo::signal_bus().open_confirmation_popup.emit([](const zoo::ConfirmationData&) {},
                                                   "Do you really want to demolish the Ice Cream Stand?", {});
    for (const Shot& shot : shots("dialogs")) {
        const Picture picture = render(shot, [&](float scale, const engine::View&) {
            draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
            draw_confirmation_popups(confirmations, scale);
        });
        const int x = picture.image.width() - 8;
        const int y = picture.image.height() - 8;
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
    UiFrames frames({1280, 720}, 0);
    const DrawUi draw = [&](float scale, const engine::View& view) {
        draw_info_bubble(zebra.bubble, view);
        draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
        draw_confirmation_popups(confirmations, scale);
    };

    frames.click(draw, {40, 120});  // the round button at the panel's left end
    EXPECT_TRUE(panel.panel_open());

    zebra.bubble.open();
    play(0.5);
    const engine::Vec2 anchor = view_of_zoo({1280, 720}, frames.scale()).to_screen(zebra.position);
    frames.frame(draw);
    // The more-info button sits at the card's right end, whose place follows the name's width, level with
    // the card's middle above the anchor.
    bool opened = false;
    for (float x = static_cast<float>(anchor.x); x < anchor.x + 160 && !opened; x += 4) {
        frames.click(draw, {x, static_cast<float>(anchor.y - 60 - 8 - 23)});
        opened = !popups.empty();
    }
    EXPECT_EQ(popups, std::vector<engine::Object*>{&zebra});
    EXPECT_FALSE(zebra.bubble.is_visible());

    zoo::signal_bus().open_confirmation_popup.emit([&](const zoo::ConfirmationData&) { ++confirmed; },
                                                   "Sure?", {});
    frames.frame(draw);
    frames.click(draw, {520, 40});  // beside the question: nothing
    EXPECT_EQ(confirmations.popups().size(), 1u);
    frames.click(draw, {750, 380});  // the right-hand button of the popup in the middle: yes
    EXPECT_TRUE(confirmations.popups().empty());
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace platform

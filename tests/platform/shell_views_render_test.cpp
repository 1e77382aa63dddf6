#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/display_manager.h"
#include "platform/imgui_renderer.h"
#include "platform/offscreen.h"
#include "platform/ui/confirmation_view.h"
#include "platform/ui/floating_text_view.h"
#include "platform/ui/info_bubble_view.h"
#include "platform/ui/notification_panel_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/top_message_view.h"
#include "render/grid_preview.h"
#include "support/game_fixture.h"
#include "ui/confirmation_host.h"
#include "ui/floating_text_layer.h"
#include "ui/info_bubble.h"
#include "ui/notification_panel.h"
#include "ui/top_message.h"

namespace platform {
namespace {

using zoo::DisplayManager;

// An animal standing in the middle of the map, with its bubble.
struct Zebra : engine::Object {
    Zebra()
        : bubble(
              *this,
              [] {
                  return zoo::InfoBubbleLines{"Zara the Zebra", "Happy with the enclosure"};
              },
              [this] { return position; }) {}
    engine::Vec2 position = zoo::grid_centre();
    zoo::InfoBubble bubble;
};

using DrawUi = std::function<void(float scale, const engine::View&)>;

// ImGui frames of the shell's views over the map, headless, on the software renderer. The pointer is
// set between frames, as the dummy video driver gives the window no focus for real events.
class UiFrames {
  public:
    UiFrames(engine::Vec2 size, int scale_step)
        : scale_(
              static_cast<float>(DisplayManager::possible_scales.at(static_cast<std::size_t>(scale_step)))),
          target_(static_cast<int>(size.x), static_cast<int>(size.y)),
          context_(ImGui::CreateContext(target_.fonts().atlas()), &ImGui::DestroyContext),
          renderer_(target_.renderer()),
          view_(engine::View::centred_on(zoo::grid_centre() + engine::Vec2{0, -60}, size, scale_)) {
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
        target_.canvas().clear(engine::BLACK);
        target_.canvas().set_view(view_);
        zoo::draw_grid_preview(target_.canvas());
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
    float scale() const { return scale_; }

  private:
    float scale_;
    OffscreenTarget target_;
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_;
    ImguiRenderer renderer_;
    engine::View view_;
};

class ShellViewsRender : public zoo::testing::GameFixture {
  protected:
    struct Shot {
        engine::Vec2 size;
        int scale_step;
        std::string name;
    };

    // A few frames of `draw_ui`, written to shell_views/<name>.png.
    static engine::Image render(const Shot& shot, const DrawUi& draw_ui) {
        UiFrames frames(shot.size, shot.scale_step);
        for (int frame = 0; frame < 3; ++frame) frames.frame(draw_ui);
        const engine::Image image = frames.image();
        EXPECT_TRUE(write_png(image, std::filesystem::path("shell_views") / (shot.name + ".png")));
        return image;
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

bool is_grass(engine::Color c) {
    return c == zoo::GRASS_LIGHT || c == zoo::GRASS_DARK || c == zoo::GRASS_OUTLINE;
}

TEST_F(ShellViewsRender, FeedbackOverTheMap) {
    zoo::game_manager().game_running = true;
    zoo::NotificationPanel panel([] { return true; });
    zoo::FloatingTextLayer floating([] { return zoo::grid_centre(); });
    zoo::TopMessage top_message;
    Zebra zebra;
    zoo::signal_bus().notification.emit("Zara the Zebra had a baby!", {10, 10});
    zoo::signal_bus().top_screen_message.emit(zoo::tr("GAME_SAVED"));
    const engine::Vec2 centre = zoo::grid_centre();
    zoo::signal_bus().tooltip.emit("Not enough money", centre + engine::Vec2{-260, 40});
    zoo::signal_bus().money_tooltip.emit(10.0, false, centre + engine::Vec2{200, 80});
    zoo::signal_bus().money_tooltip.emit(12.5, true, centre + engine::Vec2{240, -120});
    zebra.bubble.open();
    play(0.5);

    for (const Shot& shot : shots("feedback")) {
        const engine::Image image = render(shot, [&](float scale, const engine::View& view) {
            draw_floating_texts(floating, view, scale);
            draw_info_bubble(zebra.bubble, view);
            draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
            draw_top_message(top_message, 16.0f * scale, scale);
        });
        const double scale = DisplayManager::possible_scales.at(static_cast<std::size_t>(shot.scale_step));
        const auto at = [&](double x, double y) {
            return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        EXPECT_EQ(at(image.width() / 2.0 / scale, 20), theme_card()) << shot.name << ": the top message";
        EXPECT_FALSE(is_grass(at(200, 120))) << shot.name << ": the notification bar";
        EXPECT_TRUE(is_grass(image.pixel(image.width() - 8, image.height() - 8))) << shot.name;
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
        const engine::Image image = render(shot, [&](float scale, const engine::View&) {
            draw_notification_panel(panel, {16.0f * scale, 96.0f * scale}, scale);
            draw_confirmation_popups(confirmations, scale);
        });
        EXPECT_FALSE(is_grass(image.pixel(image.width() - 8, image.height() - 8))) << shot.name << ": dimmed";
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
    const engine::Vec2 anchor =
        engine::View::centred_on(zoo::grid_centre() + engine::Vec2{0, -60}, {1280, 720})
            .to_screen(zebra.position);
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

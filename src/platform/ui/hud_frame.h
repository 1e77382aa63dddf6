#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

#include "platform/ui/hud_widgets.h"
#include "platform/ui/record_icons.h"
#include "ui/in_game_screen.h"

namespace platform::hud {

// Reference sizes of the in-game screen's parts, multiplied by the UI scale when drawn.
namespace size {
inline constexpr float MARGIN = 12.0f;
inline constexpr float GAP = 8.0f;
inline constexpr float PAD = 10.0f;
inline constexpr float kStatusHeight = 50.0f;
inline constexpr float kTopButton = 50.0f;
inline constexpr float kBigButton = 72.0f;
inline constexpr float kToolWidth = 80.0f;
inline constexpr float kToolHeight = 68.0f;
inline constexpr float kRoundButton = 48.0f;
inline constexpr float kBorder = 6.0f;
inline constexpr float kNotificationBar = 48.0f;  // the notification panel's bar, drawn beside this screen
}  // namespace size

// What every part of the in-game screen's view needs while one frame is drawn.
struct HudFrame {
    zoo::InGameScreen& screen;
    RecordIcons& species_icons;
    float scale;
    ImVec2 display;
    bool portrait;
    // The game's own pointer, as the input events placed it: hover checks read it, not ImGui's mouse,
    // which stays where a press began under synthetic input and remote desktops.
    ImVec2 pointer;

    float px(float reference) const { return reference * scale; }
    bool shown(zoo::ScreenRegion region) const { return screen.is_shown(region); }
    // Registers where a named widget was drawn, for the tutorial's highlights.
    void place(std::string_view name, const ImRect& rect) const;
};

// The pictogram and the caption's translation key of a button.
struct ButtonPicture {
    HudIcon icon;
    std::string_view caption_key;
};

// A button that the tutorial or the tests may look for: drawn, and registered under its name.
ButtonInput named_button(const HudFrame& frame, std::string_view name, const ImRect& rect,
                         const ButtonLook& look, Trigger trigger = Trigger::CLICK);
// The box that the in-game screen's button of this name opens.
zoo::IdRefs::UI_BOXES box_of(std::string_view button_name);

// An invisible window over one panel of the screen, so that the pointer over it is the interface's;
// the panel's rectangle is registered under `name`. The panel of a region that unfolds is named after
// the region, and what is drawn inside is squeezed by its unfold scale towards `pivot`.
class PanelWindow {
  public:
    PanelWindow(const HudFrame& frame, zoo::ScreenRegion region, const ImRect& rect, ImVec2 pivot);
    PanelWindow(const HudFrame& frame, std::string_view name, const ImRect& rect);
    ~PanelWindow();
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    ImDrawList& list() const { return *list_; }

  private:
    ImDrawList* list_;
    int first_vertex_;
    ImVec2 unfold_;
    ImVec2 pivot_;
};

// The parts of the screen, each drawn from the frame's state. The heights they report are what they
// take at the screen's edge.
float draw_status_bar(const HudFrame& frame, float right_limit);  // returns the bottom of the bars
ImVec2 top_right_size(const HudFrame& frame);
void draw_top_right(const HudFrame& frame, const ImRect& rect);

ImVec2 main_margin_size(const HudFrame& frame, float available_width);
void draw_main_margin(const HudFrame& frame, const ImRect& rect);
ImVec2 bottom_margin_size(const HudFrame& frame);
void draw_bottom_margin(const HudFrame& frame, const ImRect& rect);
ImVec2 construct_ui_size(const HudFrame& frame);
// `pointer_in_cancel_area` holds, from frame to frame, whether the pointer was over the cancel area.
void draw_construct_ui(const HudFrame& frame, const ImRect& rect, bool& pointer_in_cancel_area);
ImVec2 animal_panel_size(const HudFrame& frame);
void draw_animal_panel(const HudFrame& frame, const ImRect& rect);

}  // namespace platform::hud

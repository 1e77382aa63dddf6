#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <string_view>

#include "platform/ui/hud_icons.h"
#include "platform/ui/theme.h"

namespace platform::hud {

// Draws and reads the game's own controls inside the current ImGui window. Sizes are in screen
// pixels; `scale` is the UI scale factor that the reference sizes are multiplied by.

ImVec2 text_size(float size, std::string_view text);
// `text` shortened with "..." until it fits `max_width`.
std::string fit_text(std::string_view text, float size, float max_width);
// The translation of a key that a screen fills in later: nothing while the key is still empty.
std::string text_of_key(std::string_view key);
// Text with a soft dark shadow, for cream text over any background.
void draw_text(ImDrawList& list, ImVec2 top_left, float size, ImU32 color, std::string_view text,
               float scale);
void draw_text_centred(ImDrawList& list, const ImRect& box, float size, ImU32 color, std::string_view text,
                       float scale);

// A rounded wooden panel with a drop shadow and a light edge.
void draw_panel(ImDrawList& list, const ImRect& rect, float scale, ImU32 fill = theme::color::kPanel);
void draw_progress_bar(ImDrawList& list, const ImRect& rect, float fraction, ImU32 fill);

enum class Trigger {
    CLICK,  // acts when the pointer lets go over the button
    DOWN,   // acts when the pointer presses it
};

struct ButtonLook {
    HudIcon icon = HudIcon::HAMMER;
    theme::ButtonKind kind = theme::ButtonKind::NEUTRAL;
    std::string_view caption = {};  // translated; empty for an icon-only button
    bool toggled = false;           // drawn pressed in, with a gold ring
    bool round = false;
    bool caption_beside = false;  // the caption to the right of the icon, not under it
    bool disabled = false;        // drawn dimmed; it does not act
};

struct ButtonInput {
    bool acted = false;        // by its trigger
    bool activated = false;    // the pointer went down on it this frame
    bool deactivated = false;  // the pointer let go of it this frame
    bool held = false;
};

ButtonInput button(std::string_view id, const ImRect& rect, const ButtonLook& look, Trigger trigger,
                   float scale);

// The width a button needs for its caption beside its icon.
float beside_button_width(std::string_view caption, float height, float scale);

// Begins a window over the whole display that dims the game and keeps taps from whatever is behind it,
// with a screen's wooden panel at `panel`: the window's draw list, or null when ImGui draws nothing this
// frame. ImGui::End() closes the window in either case. A screen under another one's panel does not
// take the focus (`take_focus` false), which would drop the press on the upper screen's button.
ImDrawList* begin_screen_panel(const char* name, const ImRect& panel, float scale, bool take_focus = true);

// A screen's round red close button.
bool close_button(std::string_view id, const ImRect& rect, float scale);

// Inside a child window: a press on it starts a drag that scrolls its contents with the finger.
// `dragging` carries the drag from frame to frame.
void drag_scroll(bool& dragging);

}  // namespace platform::hud

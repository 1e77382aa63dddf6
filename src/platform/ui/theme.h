#pragma once

#include <imgui.h>

namespace platform::theme {

// The game's warm palette: dark wood panels, cream text, and bright buttons by what they do.
namespace color {
inline constexpr ImU32 kPanel = IM_COL32(52, 37, 28, 236);
inline constexpr ImU32 kPanelInner = IM_COL32(72, 52, 38, 255);
inline constexpr ImU32 kPanelEdge = IM_COL32(139, 101, 66, 255);
inline constexpr ImU32 SHADOW = IM_COL32(0, 0, 0, 90);
inline constexpr ImU32 kText = IM_COL32(255, 244, 222, 255);
inline constexpr ImU32 kTextDim = IM_COL32(214, 190, 156, 255);
inline constexpr ImU32 kTextDark = IM_COL32(58, 40, 26, 255);
inline constexpr ImU32 kCard = IM_COL32(250, 238, 212, 255);
inline constexpr ImU32 kCardEdge = IM_COL32(196, 160, 112, 255);
inline constexpr ImU32 kGold = IM_COL32(255, 200, 61, 255);
inline constexpr ImU32 kGoldDark = IM_COL32(176, 120, 20, 255);
inline constexpr ImU32 kStarEmpty = IM_COL32(110, 84, 62, 255);
inline constexpr ImU32 kBarTrack = IM_COL32(30, 21, 15, 255);
inline constexpr ImU32 kBarFill = IM_COL32(120, 196, 96, 255);
}  // namespace color

// What a button does, which sets its colour.
enum class ButtonKind {
    BUILD,    // green: construction
    ACTION,   // orange: a main action
    DANGER,   // red: bulldozing, closing
    INFO,     // blue: information, boxes
    NEUTRAL,  // wood: navigation, settings
    ANIMALS,  // teal: the animal panel
};

struct ButtonColors {
    ImU32 top;
    ImU32 bottom;
    ImU32 lip;  // the darker edge under the face
};

ButtonColors button_colors(ButtonKind kind);

// Text sizes of the interface at scale 1, in pixels.
inline constexpr float kCaptionSize = 13.0f;
inline constexpr float kBodySize = 16.0f;
inline constexpr float kHeadingSize = 19.0f;
inline constexpr float kFigureSize = 21.0f;

// The UI font's atlas is baked at this size times the scale factor; smaller texts are drawn from it.
inline constexpr float kAtlasFontSize = 20.0f;
float font_pixel_size(float scale);

// The ImGui style of the game at a UI scale factor: rounded, warm, finger-sized.
void apply(ImGuiStyle& style, float scale);

}  // namespace platform::theme

/*
 * Maps button kinds to colour triples and fills an ImGui style with the game's sizes and colours.
 * The style's button and header colours are taken from those same triples, so a change to the
 * NEUTRAL or ACTION triple shows in plain ImGui widgets too. Sizes are written for scale 1 and
 * multiplied together in one step, while colours do not depend on the scale.
 */
#include "platform/ui/theme.h"

namespace platform::theme {

namespace {

// ImGui keeps style colours as four floats, while the palette is packed into 32 bits.
ImVec4 vec(ImU32 color) { return ImGui::ColorConvertU32ToFloat4(color); }

}  // namespace

ButtonColors button_colors(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::BUILD:
            return {IM_COL32(126, 200, 80, 255), IM_COL32(72, 150, 52, 255), IM_COL32(38, 94, 30, 255)};
        case ButtonKind::ACTION:
            return {IM_COL32(255, 184, 76, 255), IM_COL32(232, 128, 36, 255), IM_COL32(150, 74, 18, 255)};
        case ButtonKind::DANGER:
            return {IM_COL32(236, 104, 84, 255), IM_COL32(196, 58, 48, 255), IM_COL32(120, 30, 26, 255)};
        case ButtonKind::INFO:
            return {IM_COL32(96, 170, 232, 255), IM_COL32(52, 118, 196, 255), IM_COL32(26, 68, 124, 255)};
        case ButtonKind::NEUTRAL:
            return {IM_COL32(150, 112, 78, 255), IM_COL32(112, 80, 54, 255), IM_COL32(66, 46, 30, 255)};
        case ButtonKind::ANIMALS:
            return {IM_COL32(64, 190, 170, 255), IM_COL32(30, 140, 128, 255), IM_COL32(14, 82, 76, 255)};
    }
    // Reached only by a value outside the enumerators, since the cases above all return. The
    // nested call ends at once because NEUTRAL has its own case.
    return button_colors(ButtonKind::NEUTRAL);
}

float font_pixel_size(float scale) { return kAtlasFontSize * scale; }

void apply(ImGuiStyle& style, float scale) {
    // Drops whatever an earlier call left behind. The fields assigned below would be set afresh
    // anyway, but those left at ImGui's defaults would be scaled again on a second call without
    // this reset.
    style = ImGuiStyle();
    style.WindowRounding = 14.0f;
    style.ChildRounding = 12.0f;
    style.FrameRounding = 10.0f;
    style.PopupRounding = 12.0f;
    style.GrabRounding = 10.0f;
    style.ScrollbarRounding = 10.0f;
    style.TabRounding = 10.0f;
    style.WindowBorderSize = 2.0f;
    style.FrameBorderSize = 0.0f;
    style.WindowPadding = {12.0f, 12.0f};
    style.FramePadding = {12.0f, 8.0f};
    style.ItemSpacing = {10.0f, 8.0f};
    style.ItemInnerSpacing = {8.0f, 6.0f};
    style.ScrollbarSize = 18.0f;
    style.GrabMinSize = 18.0f;
    style.TouchExtraPadding = {4.0f, 4.0f};
    // Has to follow the sizes above: one assigned after this line would stay at scale 1. ImGui
    // rounds the results down, so a rounding of 14 at scale 1.25 becomes 17.
    style.ScaleAllSizes(scale);

    ImVec4* colors = style.Colors;
    colors[ImGuiCol_Text] = vec(color::kText);
    colors[ImGuiCol_TextDisabled] = vec(color::kTextDim);
    colors[ImGuiCol_WindowBg] = vec(color::kPanel);
    colors[ImGuiCol_ChildBg] = vec(color::kPanelInner);
    colors[ImGuiCol_PopupBg] = vec(color::kPanel);
    colors[ImGuiCol_Border] = vec(color::kPanelEdge);
    colors[ImGuiCol_FrameBg] = vec(color::kBarTrack);
    colors[ImGuiCol_FrameBgHovered] = vec(color::kPanelInner);
    colors[ImGuiCol_FrameBgActive] = vec(color::kPanelEdge);
    colors[ImGuiCol_TitleBg] = vec(color::kPanelInner);
    colors[ImGuiCol_TitleBgActive] = vec(color::kPanelEdge);
    // At rest a widget shows the triple's lower colour, hovered the lighter top colour and held
    // the dark lip colour; the header entries below follow the same pattern.
    colors[ImGuiCol_Button] = vec(button_colors(ButtonKind::NEUTRAL).bottom);
    colors[ImGuiCol_ButtonHovered] = vec(button_colors(ButtonKind::NEUTRAL).top);
    colors[ImGuiCol_ButtonActive] = vec(button_colors(ButtonKind::NEUTRAL).lip);
    colors[ImGuiCol_Header] = vec(button_colors(ButtonKind::ACTION).bottom);
    colors[ImGuiCol_HeaderHovered] = vec(button_colors(ButtonKind::ACTION).top);
    colors[ImGuiCol_HeaderActive] = vec(button_colors(ButtonKind::ACTION).lip);
    colors[ImGuiCol_CheckMark] = vec(color::kGold);
    colors[ImGuiCol_SliderGrab] = vec(color::kGold);
    colors[ImGuiCol_SliderGrabActive] = vec(color::kGoldDark);
    colors[ImGuiCol_PlotHistogram] = vec(color::kBarFill);
    colors[ImGuiCol_Separator] = vec(color::kPanelEdge);
    colors[ImGuiCol_ScrollbarBg] = vec(color::kBarTrack);
    colors[ImGuiCol_ScrollbarGrab] = vec(color::kPanelEdge);
    colors[ImGuiCol_Tab] = vec(color::kPanelInner);
    colors[ImGuiCol_TabHovered] = vec(button_colors(ButtonKind::ACTION).top);
    colors[ImGuiCol_TabActive] = vec(button_colors(ButtonKind::ACTION).bottom);
    colors[ImGuiCol_ModalWindowDimBg] = ImVec4(0.08f, 0.05f, 0.03f, 0.55f);
}

}  // namespace platform::theme

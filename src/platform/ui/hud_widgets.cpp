/*
 * Paints the interface's text, panels, bars and buttons straight into an ImGui draw list, frame by
 * frame, and returns button input as a value instead of calling back. Text is measured with the
 * current ImGui font, and that one measure drives shortening, centring and button layout. button()
 * registers its rectangle with ImGui before it paints, because the look depends on the held and
 * hovered state just read. begin_screen_panel() leaves a window open for its caller to end. No
 * state is kept here between frames: the drag flag belongs to the caller.
 */
#include "platform/ui/hud_widgets.h"
#include "core/engine_services.h"

#include <algorithm>

namespace platform::hud {

namespace {

constexpr float kLip = 4.0f;  // depth of a button's lower edge, at scale 1
constexpr ImU32 kTextShadow = IM_COL32(20, 12, 6, 150);
constexpr ImU32 kHoverGlow = IM_COL32(255, 255, 255, 28);
constexpr ImU32 kDisabledVeil = IM_COL32(40, 30, 20, 150);

// A string_view need not end in a zero byte, so ImGui is given the end of the text explicitly.
const char* end_of(std::string_view text) { return text.data() + text.size(); }

}  // namespace

ImVec2 text_size(float size, std::string_view text) {
    // The huge maximum width and the wrap width of 0 give the size of the text unbroken and uncut.
    return ImGui::GetFont()->CalcTextSizeA(size, 1e9f, 0.0f, text.data(), end_of(text));
}

std::string text_of_key(std::string_view key) { return key.empty() ? std::string() : zoo::tr(key); }

std::string fit_text(std::string_view text, float size, float max_width) {
    if (text_size(size, text).x <= max_width) return std::string(text);
    std::string shortened(text);
    // If not even one letter fits, the loop runs until the text is empty and the result is just
    // "...", which may still be wider than max_width.
    while (!shortened.empty()) {
        shortened.pop_back();
        while (!shortened.empty() && (static_cast<unsigned char>(shortened.back()) & 0xC0) == 0x80)
            shortened.pop_back();  // never cut a letter in two
        // The dots are measured together with the text, so their width counts towards the limit.
        if (text_size(size, shortened + "...").x <= max_width) break;
    }
    return shortened + "...";
}

void draw_text(ImDrawList& list, ImVec2 top_left, float size, ImU32 color, std::string_view text,
               float scale) {
    ImFont* font = ImGui::GetFont();
    // The shadow drops by at least one pixel, so it still shows at scales below 1.
    const float offset = std::max(1.0f, scale);
    list.AddText(font, size, {top_left.x, top_left.y + offset}, kTextShadow, text.data(), end_of(text));
    list.AddText(font, size, top_left, color, text.data(), end_of(text));
}

void draw_text_centred(ImDrawList& list, const ImRect& box, float size, ImU32 color, std::string_view text,
                       float scale) {
    const ImVec2 extent = text_size(size, text);
    draw_text(list, {box.GetCenter().x - extent.x * 0.5f, box.GetCenter().y - extent.y * 0.5f}, size, color,
              text, scale);
}

void draw_panel(ImDrawList& list, const ImRect& rect, float scale, ImU32 fill) {
    const float rounding = 14.0f * scale;
    // The layers go from back to front. At scale 1 the shadow starts 3 pixels below the panel's
    // top and ends 4 below its bottom, so only a strip shows under the panel.
    list.AddRectFilled({rect.Min.x, rect.Min.y + 3.0f * scale}, {rect.Max.x, rect.Max.y + 4.0f * scale},
                       theme::color::SHADOW, rounding);
    list.AddRectFilled(rect.Min, rect.Max, fill, rounding);
    list.AddRect(rect.Min, rect.Max, theme::color::kPanelEdge, rounding, 0, 2.0f * scale);
}

void draw_progress_bar(ImDrawList& list, const ImRect& rect, float fraction, ImU32 fill) {
    const float rounding = rect.GetHeight() * 0.5f;
    list.AddRectFilled(rect.Min, rect.Max, theme::color::kBarTrack, rounding);
    const float width = rect.GetWidth() * std::clamp(fraction, 0.0f, 1.0f);
    // A fill narrower than the bar's height has no room for two round ends, so it is left out. On
    // a bar of 100 by 10, a fraction of 0.05 gives 5 pixels and shows only the track, while 0.2
    // gives 20 and is drawn.
    if (width >= rect.GetHeight())
        list.AddRectFilled(rect.Min, {rect.Min.x + width, rect.Max.y}, fill, rounding);
}

float beside_button_width(std::string_view caption, float height, float scale) {
    // Mirrors the caption_beside layout in button(): icon, gap of 8, caption, and 32 left over for
    // the two sides. At height 40 and scale 1 that is 22 + 8 + 32 = 62 plus the caption. Change
    // both together.
    return height * 0.55f + 8.0f * scale + text_size(theme::kBodySize * scale, caption).x + 32.0f * scale;
}

ButtonInput button(std::string_view id, const ImRect& rect, const ButtonLook& look, Trigger trigger,
                   float scale) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The id is hashed with the window's own, so it has to be unique only within its window.
    const ImGuiID gid = window->GetID(id.data(), end_of(id));
    ImGui::ItemSize(rect);
    // Must come before ItemAdd, which records the disabled state with the item. It is ended before
    // the early return below, so the pair stays balanced for a clipped button too.
    if (look.disabled) ImGui::BeginDisabled();
    const bool added = ImGui::ItemAdd(rect, gid);
    ButtonInput input;
    bool hovered = false;
    if (added) {
        // Without a flag ImGui uses its default: the press counts on release over the button.
        const ImGuiButtonFlags flags = trigger == Trigger::DOWN ? ImGuiButtonFlags_PressedOnClick : 0;
        input.acted = ImGui::ButtonBehavior(rect, gid, &hovered, &input.held, flags);
        // These two queries refer to the last item added, so no other item may be added between
        // ItemAdd and here.
        input.activated = ImGui::IsItemActivated();
        input.deactivated = ImGui::IsItemDeactivated();
    }
    if (look.disabled) ImGui::EndDisabled();
    // ImGui has clipped the button away: nothing is painted and the input is all false.
    if (!added) return {};

    ImDrawList& list = *window->DrawList;
    const theme::ButtonColors colors = theme::button_colors(look.kind);
    const float lip = kLip * scale;
    const bool sunk = input.held || look.toggled;
    const float rounding = look.round ? rect.GetHeight() * 0.5f : 12.0f * scale;
    // The face moves while the rectangle stays put. For a button 48 high at scale 1 the lip is 4,
    // so a raised face covers 0 to 44 and a sunk one 3 to 48, hiding the lip.
    const ImRect face(rect.Min.x, rect.Min.y + (sunk ? lip * 0.75f : 0.0f), rect.Max.x,
                      rect.Max.y - (sunk ? 0.0f : lip));

    list.AddRectFilled({rect.Min.x, rect.Min.y + lip}, {rect.Max.x, rect.Max.y + lip * 0.5f},
                       theme::color::SHADOW, rounding);
    list.AddRectFilled({rect.Min.x, rect.Min.y + lip}, rect.Max, colors.lip, rounding);
    list.AddRectFilled(face.Min, face.Max, colors.bottom, rounding);
    // Only the top corners are rounded, so the lighter upper half meets the lower one in a
    // straight line.
    list.AddRectFilled(face.Min, {face.Max.x, face.Min.y + face.GetHeight() * 0.5f}, colors.top, rounding,
                       ImDrawFlags_RoundCornersTop);
    if (hovered && !sunk) list.AddRectFilled(face.Min, face.Max, kHoverGlow, rounding);
    if (look.toggled) list.AddRect(face.Min, face.Max, theme::color::kGold, rounding, 0, 3.0f * scale);

    const float height = face.GetHeight();
    const ImU32 ink = theme::color::kText;
    if (look.caption.empty()) {
        draw_icon(list, look.icon, face.GetCenter(), height * 0.52f, ink, colors.bottom);
    } else if (look.caption_beside) {
        const float icon = height * 0.55f;
        const float caption = theme::kBodySize * scale;
        const float width = icon + 8.0f * scale + text_size(caption, look.caption).x;
        const float left = face.GetCenter().x - width * 0.5f;
        draw_icon(list, look.icon, {left + icon * 0.5f, face.GetCenter().y}, icon, ink, colors.bottom);
        // This branch does not shorten the caption, so the rectangle must be wide enough;
        // beside_button_width() gives a fitting width.
        draw_text(list, {left + icon + 8.0f * scale, face.GetCenter().y - caption * 0.55f}, caption, ink,
                  look.caption, scale);
    } else {
        const float caption = theme::kCaptionSize * scale;
        // The icon is limited by the face's width or by the height left above the caption,
        // whichever is smaller. A face of 60 by 60 with a 12 pixel caption gives min(60, 48) *
        // 0.58, about 28.
        const float icon = std::min(face.GetWidth(), height - caption) * 0.58f;
        const float gap = 4.0f * scale;
        const float top = face.GetCenter().y - (icon + gap + caption) * 0.5f;
        draw_icon(list, look.icon, {face.GetCenter().x, top + icon * 0.5f}, icon, ink, colors.bottom);
        const std::string text = fit_text(look.caption, caption, face.GetWidth() - 6.0f * scale);
        const float text_width = text_size(caption, text).x;
        draw_text(list, {face.GetCenter().x - text_width * 0.5f, top + icon + gap}, caption, ink, text,
                  scale);
    }
    // Painted last, so that it dims the icon and caption along with the face.
    if (look.disabled) list.AddRectFilled(face.Min, face.Max, kDisabledVeil, rounding);
    return input;
}

ImDrawList* begin_screen_panel(const char* name, const ImRect& panel, float scale, bool take_focus) {
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
    constexpr ImU32 kDimmer = IM_COL32(20, 12, 6, 120);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(display);
    // Over the in-game screen, so that taps beside the panel reach nothing behind it; but never while a
    // control is held, which may be in a window drawn over this one (a question it asks): taking the focus
    // would drop that press.
    if (take_focus && ImGui::GetActiveID() == 0) ImGui::SetNextWindowFocus();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    const bool open = ImGui::Begin(name, nullptr, kFlags);
    // Begin has already used both values. Popping them before the early return keeps ImGui's style
    // stack balanced on either path.
    ImGui::PopStyleVar(2);
    if (!open) return nullptr;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled({0.0f, 0.0f}, display, kDimmer);
    draw_panel(list, panel, scale);
    return &list;
}

bool close_button(std::string_view id, const ImRect& rect, float scale) {
    const ButtonLook look{.icon = HudIcon::CLOSE, .kind = theme::ButtonKind::DANGER, .round = true};
    return button(id, rect, look, Trigger::CLICK, scale).acted;
}

void drag_scroll(bool& dragging) {
    const ImGuiIO& io = ImGui::GetIO();
    // Whether a drag may scroll is settled on the frame of the press, so a finger that slides in
    // from outside does not scroll. The flag lets a press on a button inside the list count as
    // well, although that button has become ImGui's active item.
    if (ImGui::IsMouseClicked(0))
        dragging = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    if (!io.MouseDown[0]) dragging = false;
    // ImGui reports dragging only past its movement threshold, so a small wobble during a tap does
    // not scroll. The contents follow the finger: a move of -12 takes the scroll from 100 to 112.
    if (dragging && ImGui::IsMouseDragging(0)) ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
}

}  // namespace platform::hud

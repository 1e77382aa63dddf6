/*
 * Lays out and draws the construction menu for one frame and passes the player's presses back to
 * it. draw clears the menu's widget rectangles, sizes the panel and works down it: header,
 * category row if there is one, then the info panel and the card list, which are arranged by
 * orientation. The free functions share a MenuFrame that carries the menu, icons, scale and
 * display size. Presses call into the menu in the middle of drawing, so parts drawn later in the
 * same frame read the menu after the change.
 */
#include "platform/ui/world/construction/construction_menu_view.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/world/construction/build_menu_element_view.h"

namespace platform {

namespace {

using CATEGORIES = zoo::ConstructionMenu::CATEGORIES;
using theme::ButtonKind;
using zoo::IdRefs::CONSTRUCTION_MENUS;
using zoo::IdRefs::TOOLS;
namespace color = theme::color;

// Reference sizes, multiplied by the UI scale.
namespace size {
constexpr float MARGIN = 12.0f;  // between the panel and the screen's edges
constexpr float PAD = 14.0f;
constexpr float GAP = 10.0f;
constexpr float kHeader = 52.0f;
constexpr float CLOSE = 46.0f;
constexpr float kTitleIcon = 30.0f;
constexpr float kTabWidth = 100.0f;
constexpr float kTabHeight = 80.0f;
constexpr float kOptionWidth = 84.0f;
constexpr float kListPad = 10.0f;
constexpr float CARD_WIDTH = 124.0f;
constexpr float CARD_HEIGHT = 150.0f;
constexpr float kScrollbar = 18.0f;       // the theme's scroll bar
constexpr float kInfoWidth = 290.0f;      // landscape: beside the cards
constexpr float kInfoMinHeight = 250.0f;  // landscape
constexpr float kInfoHeight = 170.0f;     // portrait: under the cards
constexpr float kInfoIcon = 64.0f;
constexpr float kConfirmHeight = 56.0f;
constexpr float ROUNDING = 12.0f;
}  // namespace size

constexpr ImU32 kHoverGlow = IM_COL32(255, 255, 255, 28);

// Indexed by the category's numeric value in draw_category_tab, so the order has to match the enum
// and a new category needs its key here. The lookup uses `at`, which throws for a value past the
// end.
constexpr std::array<std::string_view, 15> kCategoryCaptionKeys{
    "UI_CONST_CATEGORY_PATH",       "UI_CONST_CATEGORY_FIXTURE",        "UI_CONST_CATEGORY_DECORATION",
    "UI_CONST_CATEGORY_FENCE",      "UI_CONST_CATEGORY_SHELTER",        "UI_CONST_CATEGORY_TREE",
    "UI_CONST_CATEGORY_VEGETATION", "UI_CONST_CATEGORY_ROCK",           "UI_CONST_CATEGORY_EATERY",
    "UI_CONST_CATEGORY_RESTAURANT", "UI_CONST_CATEGORY_ADMINISTRATION", "UI_CONST_CATEGORY_SERVICE",
    "UI_CONST_CATEGORY_SHOP",       "UI_CONST_CATEGORY_TERRAIN",        "UI_CONST_CATEGORY_TERRAIN_PAINT"};

// What one frame of the menu's view works with.
struct MenuFrame {
    // A non-const reference: the drawing functions take the frame as const and still change the
    // menu through it.
    zoo::ConstructionMenu& menu;
    RecordIcons& icons;
    float scale;
    ImVec2 display;
    bool portrait;

    // Turns a reference size into pixels. `display` is in pixels already and must not go through
    // it.
    float px(float reference) const { return reference * scale; }
    // Registers where a named part was drawn.
    void place(std::string_view name, const ImRect& rect) const {
        // The menu stores a position and a size, while ImRect holds two corners.
        menu.widget_rects().set(name, {{rect.Min.x, rect.Min.y}, {rect.GetWidth(), rect.GetHeight()}});
    }
};

HudIcon menu_icon(CONSTRUCTION_MENUS menu) {
    switch (menu) {
        case CONSTRUCTION_MENUS::ENCLOSURE:
            return HudIcon::FENCE;
        case CONSTRUCTION_MENUS::PATH:
            return HudIcon::PATH;
        case CONSTRUCTION_MENUS::BUILDING:
            return HudIcon::BUILDING;
        case CONSTRUCTION_MENUS::SCENERY:
            return HudIcon::TREE;
        case CONSTRUCTION_MENUS::TERRAIN:
            return HudIcon::TERRAIN;
        case CONSTRUCTION_MENUS::LAKE:
            return HudIcon::LAKE;
    }
    // There is no default label, so a compiler's switch warnings can still point out an enumerator
    // without a case; the hammer serves any value not listed.
    return HudIcon::HAMMER;
}

template <typename Catalogue>
const zoo::ContentRecord* first_of(const Catalogue& catalogue) {
    // Returns a pointer into the catalogue itself, good only while the catalogue keeps its
    // elements in place. Null for an empty catalogue makes draw_picture use its fallback icon.
    return catalogue.empty() ? nullptr : &*catalogue.begin();
}

const zoo::ContentRecord* first_terrain(bool paint) {
    // Both terrain categories share one catalogue and are told apart by `is_decoration`, so the
    // first match has to be searched for; null if there is none.
    for (const zoo::terrain_resource& terrain : zoo::content_manager().terrains) {
        if (terrain.is_decoration == paint) return &terrain;
    }
    return nullptr;
}

// The record whose picture a category's button shows: the first of its kind in the catalogue.
const zoo::ContentRecord* category_picture(CATEGORIES category) {
    const zoo::ContentManager& content = zoo::content_manager();
    switch (category) {
        case CATEGORIES::PATH:
            return first_of(content.paths);
        case CATEGORIES::FIXTURE:
            return first_of(content.fixtures);
        case CATEGORIES::DECORATION:
            return first_of(content.decoration);
        case CATEGORIES::FENCE:
            return first_of(content.fences);
        case CATEGORIES::SHELTER:
            return first_of(content.shelters);
        case CATEGORIES::TREE:
            return first_of(content.trees);
        case CATEGORIES::VEGETATION:
            return first_of(content.vegetation);
        case CATEGORIES::ROCK:
            return first_of(content.rocks);
        case CATEGORIES::EATERY:
            return first_of(content.eateries);
        case CATEGORIES::RESTAURANT:
            return first_of(content.restaurants);
        case CATEGORIES::ADMINISTRATION:
            return first_of(content.administration);
        case CATEGORIES::SERVICE:
            return first_of(content.services);
        case CATEGORIES::SHOP:
            return first_of(content.shops);
        case CATEGORIES::TERRAIN:
            return first_terrain(false);
        case CATEGORIES::TERRAIN_PAINT:
            return first_terrain(true);
    }
    return nullptr;
}

void draw_picture(const MenuFrame& frame, ImDrawList& list, const zoo::ContentRecord* record, ImVec2 centre,
                  float side, HudIcon fallback) {
    // A missing record and a missing texture end the same way, with the fallback icon. The icon
    // cache is asked for whole pixels, but the picture is drawn at the exact `side`.
    SDL_Texture* texture = record ? frame.icons.get(*record, static_cast<int>(std::lround(side))) : nullptr;
    if (!texture) {
        draw_icon(list, fallback, centre, side * 0.6f, color::kTextDim, color::kPanelInner);
        return;
    }
    const ImVec2 half{side * 0.5f, side * 0.5f};
    list.AddImage(texture, {centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y});
}

// Text wrapped to `width` from `top_left`; returns its height.
float draw_wrapped(ImDrawList& list, ImVec2 top_left, float size, ImU32 ink, const std::string& text,
                   float width) {
    ImFont* font = ImGui::GetFont();
    list.AddText(font, size, top_left, ink, text.c_str(), nullptr, width);
    // Measured with the same size and wrap width as the drawing above, so callers can stack
    // further text below by this height.
    return font->CalcTextSizeA(size, FLT_MAX, width, text.c_str()).y;
}

// Text wrapped to the box's width, the block centred in the box.
void draw_wrapped_centred(ImDrawList& list, const ImRect& box, float size, ImU32 ink,
                          const std::string& text) {
    // The width is that of the widest wrapped line, so the block is centred as a whole while its
    // lines stay left-aligned with one another.
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, box.GetWidth(), text.c_str());
    list.AddText(ImGui::GetFont(), size,
                 {box.GetCenter().x - extent.x * 0.5f, box.GetCenter().y - extent.y * 0.5f}, ink,
                 text.c_str(), nullptr, box.GetWidth());
}

// Asked by both panel_rect and draw, so the height reserved agrees with the rows drawn. It also
// guards draw_category_row, which divides by the number of categories.
bool has_category_row(const zoo::ConstructionMenu& menu) { return !menu.category_buttons().empty(); }

// At least the menu's minimum size, and in landscape room for three columns of cards beside the info
// panel; never beyond the screen. Portrait takes the screen's width.
ImRect panel_rect(const MenuFrame& frame) {
    const float margin = frame.px(size::MARGIN);
    const ImVec2 room{frame.display.x - 2.0f * margin, frame.display.y - 2.0f * margin};
    // The needed sizes are summed in reference units and scaled once further down; `margin` and
    // `room` are in pixels from the start.
    float needed_height = 2.0f * size::PAD + size::kHeader + size::GAP;
    if (has_category_row(frame.menu)) needed_height += size::kTabHeight + size::GAP;
    const float list_height = size::CARD_HEIGHT + 2.0f * size::kListPad;
    // In portrait the list and the info panel are stacked, so their heights add up; in landscape
    // they stand side by side and the taller one counts. With a category row that makes 530 in
    // portrait and 430 in landscape.
    needed_height += frame.portrait ? list_height + size::GAP + size::kInfoHeight
                                    : std::max(list_height, size::kInfoMinHeight);
    // Adds up to 759: 28 of padding, 372 for three cards, 30 for two gaps between them and one
    // before the info panel, 20 of list padding, 18 for the scroll bar, 290 for the info panel and
    // 1 spare. The spare unit keeps float rounding from costing the third column, because
    // draw_element_list cuts its column count down to a whole number.
    const float needed_width = 2.0f * size::PAD + 3.0f * size::CARD_WIDTH + 3.0f * size::GAP +
                               2.0f * size::kListPad + size::kScrollbar + size::kInfoWidth + 1.0f;
    const engine::Vec2 minimum = frame.menu.minimum_size();
    const float width =
        frame.portrait ? room.x : std::max(static_cast<float>(minimum.x), frame.px(needed_width));
    const float height = std::max(static_cast<float>(minimum.y), frame.px(needed_height));
    // Applied last, so the screen's room overrides both the menu's minimum and the needed size.
    const ImVec2 size{std::min(width, room.x), std::min(height, room.y)};
    const ImVec2 origin{(frame.display.x - size.x) * 0.5f, (frame.display.y - size.y) * 0.5f};
    return {origin, {origin.x + size.x, origin.y + size.y}};
}

void draw_header(const MenuFrame& frame, ImDrawList& list, const ImRect& rect) {
    const float centre_y = rect.GetCenter().y;
    const float icon = frame.px(size::kTitleIcon);
    draw_icon(list, menu_icon(frame.menu.menu_type()), {rect.Min.x + icon * 0.5f + frame.px(4.0f), centre_y},
              icon, color::kGold, color::kPanel);
    const float close = frame.px(size::CLOSE);
    const float heading = frame.px(theme::kFigureSize);
    const float title_left = rect.Min.x + icon + frame.px(16.0f);
    // Ends one gap before the close button, so that a long title is shortened instead of running
    // under it.
    const float title_room = rect.Max.x - close - frame.px(size::GAP) - title_left;
    const std::string title = hud::fit_text(frame.menu.title(), heading, title_room);
    hud::draw_text(list, {title_left, centre_y - heading * 0.55f}, heading, color::kText, title, frame.scale);
    frame.place("Title",
                ImRect(title_left, rect.Min.y, title_left + hud::text_size(heading, title).x, rect.Max.y));

    const ImRect close_rect(rect.Max.x - close, centre_y - close * 0.5f, rect.Max.x, centre_y + close * 0.5f);
    frame.place("CloseMenu", close_rect);
    // Closing is reported while the header is being drawn; the rest of the panel is still drawn in
    // this frame.
    if (hud::close_button("CloseMenu", close_rect, frame.scale)) frame.menu.on_popup_closed();
}

void draw_category_tab(const MenuFrame& frame, ImDrawList& list, CATEGORIES category, const ImRect& rect) {
    const std::string_view name = zoo::ConstructionMenu::category_button_name(category);
    // Comes before the clip test, so the rectangle is known even when the tab itself is not drawn.
    frame.place(name, rect);
    // Both ends of the name are passed because a string_view need not end in a null character.
    const ImGuiID id = ImGui::GetID(name.data(), name.data() + name.size());
    if (!ImGui::ItemAdd(rect, id)) return;
    bool hovered = false;
    bool held = false;
    const bool pressed = ImGui::ButtonBehavior(rect, id, &hovered, &held);

    // Read before the press is handled below, so a newly chosen tab is highlighted from the next
    // frame on.
    const bool current = frame.menu.current_category() == category;
    const float rounding = frame.px(size::ROUNDING);
    list.AddRectFilled(rect.Min, rect.Max, current ? color::kPanelEdge : color::kPanelInner, rounding);
    if (hovered && !current) list.AddRectFilled(rect.Min, rect.Max, kHoverGlow, rounding);
    list.AddRect(rect.Min, rect.Max, current ? color::kGold : color::kPanelEdge, rounding, 0,
                 frame.px(current ? 3.0f : 1.5f));

    const float caption = frame.px(theme::kCaptionSize);
    const float inset = frame.px(6.0f);
    // The height must also hold the caption and three insets: above the picture, between picture
    // and caption, and below the caption. At scale 1 a tab of 100 by 80 allows 60 by width and 80
    // - 13 - 18 = 49 by height, so the side is 49.
    const float side = std::min(rect.GetWidth() * 0.6f, rect.GetHeight() - caption - 3.0f * inset);
    draw_picture(frame, list, category_picture(category),
                 {rect.GetCenter().x, rect.Min.y + inset + side * 0.5f}, side, HudIcon::HAMMER);
    const std::string text =
        hud::fit_text(zoo::tr(kCategoryCaptionKeys.at(static_cast<std::size_t>(category))), caption,
                      rect.GetWidth() - 2.0f * inset);
    const float text_width = hud::text_size(caption, text).x;
    hud::draw_text(list, {rect.GetCenter().x - text_width * 0.5f, rect.Max.y - inset - caption}, caption,
                   current ? color::kText : color::kTextDim, text, frame.scale);
    if (pressed) frame.menu.change_category(category);
}

// The enclosure menu's gate and feed buttons.
void draw_enclosure_options(const MenuFrame& frame, const ImRect& rect) {
    frame.place("EnclosureOptions", rect);
    struct Option {
        std::string_view name;
        HudIcon icon;
        std::string_view caption_key;
        TOOLS tool;
    };
    // The names serve both as button IDs and as keys of the placed rectangles. draw_category_row
    // reserves the width of exactly two options, so a third entry here needs that width changed as
    // well.
    constexpr Option kOptions[] = {{"EntranceButton", HudIcon::FENCE, "UI_CONST_ENTRANCE", TOOLS::ENTRANCE},
                                   {"FeedButton", HudIcon::LEAF, "UI_CONST_FEED", TOOLS::TOGGLE_FEED}};
    float x = rect.Min.x;
    for (const Option& option : kOptions) {
        const ImRect place(x, rect.Min.y, x + frame.px(size::kOptionWidth), rect.Max.y);
        frame.place(option.name, place);
        const hud::ButtonLook look{
            .icon = option.icon, .kind = ButtonKind::BUILD, .caption = zoo::tr(option.caption_key)};
        if (hud::button(option.name, place, look, hud::Trigger::CLICK, frame.scale).acted)
            frame.menu.apply_tool(option.tool);
        x += frame.px(size::kOptionWidth + size::GAP);
    }
}

void draw_category_row(const MenuFrame& frame, ImDrawList& list, const ImRect& row) {
    const float gap = frame.px(size::GAP);
    const bool options = frame.menu.is_enclosure_options_shown();
    // At scale 1 this is 2 * 84 + 10 = 178, the same step of width plus gap that
    // draw_enclosure_options uses.
    const float options_width = options ? 2.0f * frame.px(size::kOptionWidth) + gap : 0.0f;
    // The two extra gaps lie on either side of the divider line, which keeps it clear of both tabs
    // and options.
    const float tabs_room = row.GetWidth() - (options ? options_width + 2.0f * gap : 0.0f);
    const auto categories = frame.menu.category_buttons();
    const float count = static_cast<float>(categories.size());
    // Tabs have their full width while they fit and shrink evenly when they don't. At scale 1,
    // five tabs in 400 pixels get (400 - 40) / 5 = 72 each, and four gaps of 10 fill the rest.
    const float tab_width = std::min(frame.px(size::kTabWidth), (tabs_room - (count - 1.0f) * gap) / count);

    float x = row.Min.x;
    for (const CATEGORIES category : categories) {
        draw_category_tab(frame, list, category, ImRect(x, row.Min.y, x + tab_width, row.Max.y));
        x += tab_width + gap;
    }
    // `x` stands one gap beyond the last tab, so the gap is taken off again.
    frame.place("CategoryButtons", ImRect(row.Min.x, row.Min.y, x - gap, row.Max.y));
    if (!options) return;
    const ImRect options_rect(row.Max.x - options_width, row.Min.y, row.Max.x, row.Max.y);
    const float divider = options_rect.Min.x - gap;
    list.AddLine({divider, row.Min.y + frame.px(8.0f)}, {divider, row.Max.y - frame.px(8.0f)},
                 color::kPanelEdge, frame.px(2.0f));
    draw_enclosure_options(frame, options_rect);
}

// The selected record's picture, name and info lines; a hint while nothing is selected.
void draw_info_text(const MenuFrame& frame, ImDrawList& list, const ImRect& area) {
    const float body = frame.px(theme::kBodySize);
    if (!frame.menu.is_info_shown()) {
        draw_wrapped_centred(list, area, body, color::kTextDim, zoo::tr("UI_CONST_PICK_A_CARD"));
        return;
    }
    // Long texts are cut at the area's edge instead of running over the confirm button. The return
    // above comes before this push, so push and pop stay paired.
    list.PushClipRect(area.Min, area.Max, true);
    const float gap = frame.px(size::GAP);
    const float icon = frame.px(size::kInfoIcon);
    const zoo::build_menu_element* card = frame.menu.selected_element();
    // The card is tested on its own, although the info is shown; without one the menu's own icon
    // takes the picture's place.
    draw_picture(frame, list, card ? card->resource() : nullptr,
                 {area.Min.x + icon * 0.5f, area.Min.y + icon * 0.5f}, icon,
                 menu_icon(frame.menu.menu_type()));
    const float heading = frame.px(theme::kHeadingSize);
    const float name_left = area.Min.x + icon + gap;
    const float name_height = draw_wrapped(list, {name_left, area.Min.y}, heading, color::kText,
                                           frame.menu.element_name(), area.Max.x - name_left);
    frame.place("ElementName", ImRect(name_left, area.Min.y, area.Max.x, area.Min.y + name_height));

    // Landscape: the lines under the picture; portrait: beside it, under the name.
    const float lines_left = frame.portrait ? name_left : area.Min.x;
    // A name that wraps can grow taller than the picture, so in landscape the lines start below
    // whichever is taller. At scale 1 a name of one line, 19 high, puts them at 64 + 10 = 74 from
    // the top; one of four lines, 76 high, puts them at 86.
    float y = frame.portrait ? area.Min.y + name_height + frame.px(6.0f)
                             : area.Min.y + std::max(icon, name_height) + gap;
    for (const std::string& line : frame.menu.info_lines()) {
        // An empty line takes up no room, not even the spacing between lines.
        if (line.empty()) continue;
        y += draw_wrapped(list, {lines_left, y}, body, color::kTextDim, line, area.Max.x - lines_left) +
             frame.px(4.0f);
    }
    list.PopClipRect();
}

void draw_info(const MenuFrame& frame, ImDrawList& list, const ImRect& rect) {
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelInner, frame.px(size::ROUNDING));
    // Placed only while info is shown. As the rectangles are cleared in each frame, a missing
    // entry means that only the hint is on view.
    if (frame.menu.is_info_shown()) frame.place("InfoContainer", rect);
    const float pad = frame.px(size::PAD);
    const ImRect inner(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad);
    const float confirm_height = frame.px(size::kConfirmHeight);
    const std::string& caption = zoo::tr("UI_CONST_CONFIRM");

    ImRect confirm;
    ImRect text_area;
    if (frame.portrait) {
        // In portrait the button is only as wide as its caption needs and sits in the lower right
        // corner, with the text using the full height to its left. In landscape it spans the
        // bottom and the text ends one gap above it.
        const float width = hud::beside_button_width(caption, confirm_height, frame.scale);
        confirm = ImRect(inner.Max.x - width, inner.Max.y - confirm_height, inner.Max.x, inner.Max.y);
        text_area = ImRect(inner.Min, {confirm.Min.x - frame.px(size::GAP), inner.Max.y});
    } else {
        confirm = ImRect(inner.Min.x, inner.Max.y - confirm_height, inner.Max.x, inner.Max.y);
        text_area = ImRect(inner.Min, {inner.Max.x, confirm.Min.y - frame.px(size::GAP)});
    }
    draw_info_text(frame, list, text_area);

    frame.place("ConfirmButton", confirm);
    // The kind changes only the colour. The button is not disabled, so a press reaches the menu
    // with nothing selected too.
    const hud::ButtonLook look{.icon = HudIcon::CHECK,
                               .kind = frame.menu.is_info_shown() ? ButtonKind::BUILD : ButtonKind::NEUTRAL,
                               .caption = caption,
                               .caption_beside = true};
    if (hud::button("ConfirmButton", confirm, look, hud::Trigger::CLICK, frame.scale).acted)
        frame.menu.on_confirm_button_pressed();
}

}  // namespace

void ConstructionMenuView::draw(zoo::ConstructionMenu& menu, float scale) {
    // Parts register themselves again as they are drawn; without the clearing, a category row or
    // info panel that is gone would leave its old rectangle behind.
    menu.widget_rects().clear();
    const MenuFrame frame{menu, icons_, scale, ImGui::GetIO().DisplaySize,
                          menu.orientation() == zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT};
    const ImRect panel = panel_rect(frame);

    if (ImDrawList* drawn = hud::begin_screen_panel("##ConstructionMenu", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("ConstructionMenu", panel);
        const float pad = frame.px(size::PAD);
        const float gap = frame.px(size::GAP);
        const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
        draw_header(frame, list, ImRect(inner.Min, {inner.Max.x, inner.Min.y + frame.px(size::kHeader)}));

        float top = inner.Min.y + frame.px(size::kHeader) + gap;
        if (has_category_row(menu)) {
            draw_category_row(frame, list,
                              ImRect(inner.Min.x, top, inner.Max.x, top + frame.px(size::kTabHeight)));
            top += frame.px(size::kTabHeight) + gap;
        }
        const ImRect body(inner.Min.x, top, inner.Max.x, inner.Max.y);
        if (frame.portrait) {
            // The info panel takes a fixed strip off the bottom and the list gets what remains, so
            // a shorter panel costs card space and not info space. Landscape does the same with a
            // fixed width at the right.
            const float info_top = body.Max.y - frame.px(size::kInfoHeight);
            draw_info(frame, list, ImRect(body.Min.x, info_top, body.Max.x, body.Max.y));
            draw_element_list(menu, ImRect(body.Min, {body.Max.x, info_top - gap}), scale);
        } else {
            const float info_left = body.Max.x - frame.px(size::kInfoWidth);
            draw_info(frame, list, ImRect(info_left, body.Min.y, body.Max.x, body.Max.y));
            draw_element_list(menu, ImRect(body.Min, {info_left - gap, body.Max.y}), scale);
        }
    }
    // Stands outside the condition because ImGui wants an End for each Begin, even when the window
    // has nothing to draw.
    ImGui::End();
}

// Puts the cards as a grid into a scrolling child window. It has to run between begin_screen_panel
// and End, since the child belongs to the panel's window. The rectangle is in screen coordinates,
// like those of the other parts.
void ConstructionMenuView::draw_element_list(zoo::ConstructionMenu& menu, const ImRect& rect, float scale) {
    menu.widget_rects().set("ElementList", {{rect.Min.x, rect.Min.y}, {rect.GetWidth(), rect.GetHeight()}});
    ImGui::SetCursorScreenPos(rect.Min);
    // The grid adds its own padding, so the child's is set to zero. BeginChild has read the value
    // by the time it is popped, and popping right there keeps it away from windows opened later.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::BeginChild("##ElementList", rect.GetSize(), false, ImGuiWindowFlags_NoNav);
    ImGui::PopStyleVar();

    const auto& cards = menu.element_list();
    // The address of the first card stands for the whole list and is only compared here. A change
    // further down the list therefore leaves the scroll position alone, while switching between an
    // empty and a filled list resets it.
    const zoo::build_menu_element* first_card = cards.empty() ? nullptr : cards.front().get();
    if (first_card != listed_first_card_) {
        ImGui::SetScrollY(0.0f);  // a new list starts at its top
        listed_first_card_ = first_card;
    }
    // A finger drags the list; the card under it is not chosen then.
    hud::drag_scroll(dragging_list_);

    if (cards.empty()) {
        const float pad = size::PAD * 2.0f * scale;
        const ImRect message(rect.Min.x + pad, rect.Min.y, rect.Max.x - pad, rect.Max.y);
        draw_wrapped_centred(*ImGui::GetWindowDrawList(), message, theme::kBodySize * scale, color::kTextDim,
                             zoo::tr("UI_CONST_EMPTY_CATEGORY"));
    } else {
        const float pad = size::kListPad * scale;
        const float gap = size::GAP * scale;
        const float width = ImGui::GetContentRegionAvail().x;  // less the scroll bar when it shows
        // n cards need n widths but only n - 1 gaps, so one gap is added to the room before
        // dividing by width plus gap. At scale 1 a width of 413 gives 403 / 134 = 3.007, hence
        // three columns. At least one column is kept on a narrow list, because the count is a
        // divisor below.
        const int columns =
            std::max(1, static_cast<int>((width - 2.0f * pad + gap) / (size::CARD_WIDTH * scale + gap)));
        // The width left over is shared among the cards, so the grid fills the list from edge to
        // edge. At scale 1 a width of 500 gives three columns of (480 - 20) / 3 = 153.3 each; the
        // height stays at 150.
        const float card_width =
            (width - 2.0f * pad - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
        const float card_height = size::CARD_HEIGHT * scale;
        const ImVec2 origin = ImGui::GetCursorScreenPos();  // moves with the scroll
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Cards fill the grid row by row: with three columns, index 7 lands in column 1 of row
            // 2, both counted from zero.
            const auto column = static_cast<float>(static_cast<int>(i) % columns);
            const auto row = static_cast<float>(static_cast<int>(i) / columns);
            const ImVec2 corner{origin.x + pad + column * (card_width + gap),
                                origin.y + pad + row * (card_height + gap)};
            // The whole list is walked, but a card outside the visible part returns early, before
            // its icon is looked up.
            draw_build_menu_element(
                *cards[i], ImRect(corner, {corner.x + card_width, corner.y + card_height}), icons_, scale);
        }
        // Rounds up so that a partly filled last row counts: seven cards in three columns give (7
        // + 2) / 3 = 3 rows, and at scale 1 a content height of 20 + 450 + 20 = 490.
        const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
        const float content_height =
            2.0f * pad + static_cast<float>(rows) * card_height + static_cast<float>(rows - 1) * gap;
        // The cards are drawn at computed positions and do not move ImGui's layout cursor, so the
        // child would not know how tall its content is. An empty item over the whole grid tells
        // it, and that sets how far the list can scroll.
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy({width, content_height});
    }
    ImGui::EndChild();
}

}  // namespace platform

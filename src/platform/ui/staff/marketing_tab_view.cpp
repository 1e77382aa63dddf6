/*
 * Draws the marketing tab and the campaign panel opened from it. draw_tab shows the running
 * campaign, or the invitation to create one; draw_campaign_panel shows the two choosers and, while
 * a choice is being made, the selection window over them. Card heights are computed before
 * drawing, so that rows can be taken from a RowCursor and the running panel can pick a form that
 * fits. Presses are noted while drawing and passed to the tab or panel afterwards, because
 * handling them may change the data being drawn.
 */
#include "platform/ui/staff/marketing_tab_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/shops/shop_view_parts.h"
#include "platform/ui/staff/staff_view_parts.h"

namespace platform {

namespace {

using SELECTION = zoo::CampaignPanel::SELECTION;
using staff_view::text_line;
namespace color = theme::color;

namespace size {
constexpr float kLine = 30.0f;
constexpr float INSET = 10.0f;
constexpr float GAP = 10.0f;
constexpr float ROUNDING = 10.0f;
constexpr float kThumbnailPortrait = 96.0f;
constexpr float kThumbnailLandscape = 72.0f;
constexpr float kThumbnailCompact = 52.0f;
constexpr float kRowGap = 5.0f;  // a RowCursor's gap below each row
constexpr float kButton = 54.0f;
constexpr float kSelectorRow = 72.0f;
constexpr float kSelectionWidth = 560.0f;
constexpr float kHeader = 52.0f;
}  // namespace size

// A record's card: its badge at the left, then a caption, the name, the description and an optional
// last line, top to bottom.
struct CardTexts {
    // These are views, so the strings behind them must stay alive until the card is drawn.
    std::string_view caption;
    std::string_view name;
    std::string_view description;
    std::string_view last_line;  // none when empty
};

// A card's measures in display pixels. card_height and draw_card_contents must be given the same
// layout, or the text will wrap differently from how it was measured.
struct CardLayout {
    float inset;
    float thumbnail;
    float text_width;
};

// A card `width` wide with a badge of `thumbnail` reference pixels.
CardLayout card_layout(const PopupFrame& frame, float width, float thumbnail) {
    const float inset = frame.px(size::INSET);
    const float side = frame.px(thumbnail);
    // The three insets lie left of the badge, between badge and text, and right of the text. At
    // scale 1 a card 400 wide with a badge of 96 leaves 400 - 30 - 96 = 274 for text.
    return {inset, side, width - 3.0f * inset - side};
}

float thumbnail_size(bool portrait) {
    return portrait ? size::kThumbnailPortrait : size::kThumbnailLandscape;
}

float wrapped_height(float size, float width, std::string_view text) {
    // FLT_MAX sets no width limit and `width` is where lines wrap, so y is the height of all
    // wrapped lines. The end pointer is passed because a view need not end in a null character.
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, width, text.data(), text.data() + text.size()).y;
}

float card_height(const PopupFrame& frame, const CardLayout& layout, const CardTexts& texts) {
    const float caption = frame.px(theme::kCaptionSize);
    const float heading = frame.px(theme::kHeadingSize);
    const float body = frame.px(theme::kBodySize);
    // The same steps as in draw_card_contents: 1.3 captions, 1.3 headings, the wrapped
    // description, then 1.5 body sizes for a last line. Change both together, or texts will run
    // out of their card.
    float text = caption * 1.3f + heading * 1.3f + wrapped_height(body, layout.text_width, texts.description);
    if (!texts.last_line.empty()) text += body * 1.5f;
    // The taller of badge and text decides: with a badge of 96, text of 80 and insets of 10, the
    // card is 116 high.
    return 2.0f * layout.inset + std::max(layout.thumbnail, text);
}

// The record's badge filling `square`; a plus on a dark disc for a choice not made yet.
void draw_thumbnail(RecordIcons& icons, ImDrawList& list, const zoo::ContentRecord* record,
                    const ImRect& square) {
    const float side = square.GetWidth();
    // A record without a texture falls through to the plus as well, just like a null record.
    SDL_Texture* texture = record ? icons.get(*record, static_cast<int>(std::lround(side))) : nullptr;
    if (texture) {
        list.AddImage(texture, square.Min, square.Max);
        return;
    }
    list.AddCircleFilled(square.GetCenter(), side * 0.46f, color::kPanel);
    draw_icon(list, HudIcon::PLUS, square.GetCenter(), side * 0.45f, color::kTextDim, color::kPanel);
}

void draw_card_face(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, bool hovered,
                    bool framed) {
    const float rounding = frame.px(size::ROUNDING);
    // The hover colour and the gold edge mark cards that can be tapped; the running campaign's
    // cards use neither.
    list.AddRectFilled(rect.Min, rect.Max, hovered ? color::kPanelEdge : color::kPanelInner, rounding);
    if (framed) list.AddRect(rect.Min, rect.Max, color::kGoldDark, rounding, 0, frame.px(2.0f));
}

// The card's badge and texts inside `rect`; `name` places the card and its parts.
void draw_card_contents(const PopupFrame& frame, ImDrawList& list, RecordIcons& icons,
                        const zoo::ContentRecord* record, const CardLayout& layout, const CardTexts& texts,
                        const ImRect& rect, const std::string& name) {
    // The parts are placed under the card's name with a suffix, such as "ReachButton/Name", so the
    // card's name must be unique on the screen.
    frame.place(name, rect);
    const ImRect thumbnail(rect.Min.x + layout.inset, rect.Min.y + layout.inset,
                           rect.Min.x + layout.inset + layout.thumbnail,
                           rect.Min.y + layout.inset + layout.thumbnail);
    draw_thumbnail(icons, list, record, thumbnail);
    frame.place(name + "/Thumbnail", thumbnail);

    const float caption = frame.px(theme::kCaptionSize);
    const float heading = frame.px(theme::kHeadingSize);
    const float body = frame.px(theme::kBodySize);
    const float left = thumbnail.Max.x + layout.inset;
    const float right = left + layout.text_width;
    float top = rect.Min.y + layout.inset;
    hud::draw_text(list, {left, top}, caption, color::kGold,
                   hud::fit_text(texts.caption, caption, layout.text_width), frame.scale);
    top += caption * 1.3f;
    text_line(frame, list, ImRect(left, top, right, top + heading * 1.3f), name + "/Name", texts.name,
              heading);
    top += heading * 1.3f;
    // Measured with the same font size and wrap width that AddText uses below, so the last line
    // starts right under the description.
    const float description = wrapped_height(body, layout.text_width, texts.description);
    list.AddText(ImGui::GetFont(), body, {left, top}, color::kTextDim, texts.description.data(),
                 texts.description.data() + texts.description.size(), layout.text_width);
    frame.place(name + "/Description", ImRect(left, top, right, top + description));
    top += description;
    // Without a last line no "/Cost" rectangle is placed, and card_height leaves out its room by
    // the same test.
    if (!texts.last_line.empty())
        text_line(frame, list, ImRect(left, top, right, top + body * 1.5f), name + "/Cost", texts.last_line,
                  body, color::kGold);
}

// A card that is a button: true when tapped.
bool card_button(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, const std::string& name) {
    // The button is an ordinary ImGui item at the cursor. IsItemHovered asks about the item just
    // submitted, so nothing may come between the two. The face is filled here, so the caller must
    // draw the card's contents afterwards or they will be covered.
    ImGui::SetCursorScreenPos(rect.Min);
    const bool pressed = ImGui::InvisibleButton(name.c_str(), rect.GetSize());
    draw_card_face(frame, list, rect, ImGui::IsItemHovered(), true);
    return pressed;
}

bool caption_button(const PopupFrame& frame, const ImRect& rect, std::string_view name, HudIcon icon,
                    theme::ButtonKind kind, std::string_view caption, bool disabled = false) {
    frame.place(name, rect);
    const hud::ButtonLook look{
        .icon = icon, .kind = kind, .caption = caption, .caption_beside = true, .disabled = disabled};
    return hud::button(name, rect, look, hud::Trigger::CLICK, frame.scale).acted;
}

// How the running panel lies out: large badges, and in portrait one figure per line, where the area has
// room for them; small badges and two figures per line where it has not.
struct RunningForm {
    float thumbnail;
    int figures_per_line;
};

// Sizes the array in draw_campaign_figures and the line count in running_height, which must agree.
constexpr int kFigures = 4;

float running_height(const PopupFrame& frame, const CardTexts& reach, const CardTexts& focus, float width,
                     const RunningForm& form) {
    const CardLayout layout = card_layout(frame, width, form.thumbnail);
    // Rounds up: 4 figures take (4 + 1) / 2 = 2 lines at two per line and 4 lines at one per line.
    const int figure_lines = (kFigures + form.figures_per_line - 1) / form.figures_per_line;
    // Adds up what draw_running_panel takes: the title and figure lines, both cards and the end
    // button. A row added there has to be counted here.
    const float rows = frame.px(size::kLine) * static_cast<float>(1 + figure_lines) +
                       card_height(frame, layout, reach) + card_height(frame, layout, focus) +
                       frame.px(size::kButton);
    // One gap per row: the title, two cards and the button make 4, plus the figure lines. Two
    // lines of figures give 6 gaps, or 30 reference pixels.
    return rows + frame.px(size::kRowGap) * static_cast<float>(4 + figure_lines);
}

RunningForm running_form(const PopupFrame& frame, const CardTexts& reach, const CardTexts& focus,
                         const ImRect& area, bool portrait) {
    // The roomy form is measured at the real width, since the wrapped descriptions decide the
    // height. The compact form is the last resort and is not measured itself.
    const RunningForm roomy{thumbnail_size(portrait), portrait ? 1 : 2};
    if (running_height(frame, reach, focus, area.GetWidth(), roomy) <= area.GetHeight()) return roomy;
    return {size::kThumbnailCompact, 2};
}

void draw_campaign_figures(const PopupFrame& frame, ImDrawList& list, RowCursor& rows,
                           const zoo::RunningCampaign& running, int per_line) {
    // The texts are held by reference into `running`, which has to stay unchanged until the loop
    // is done.
    const struct {
        const char* name;
        const std::string& text;
    } figures[kFigures] = {
        {"MonthlyCostLabel", running.monthly_cost_text},
        {"RemainingMonthsLabel", running.remaining_months_text},
        {"ReachEffectivenessLabel", running.reach_effectiveness_text},
        {"FocusEffectivenessLabel", running.focus_effectiveness_text},
    };
    const float body = frame.px(theme::kBodySize);
    ImRect line;
    for (int i = 0; i < kFigures; ++i) {
        // Takes a new row for the first figure of each line, which includes figure 0, so `line` is
        // set before it is read. At two per line, figures 0 and 2 start a row and 1 and 3 fill its
        // right half.
        if (i % per_line == 0) line = rows.take(frame.px(size::kLine));
        const float width = line.GetWidth() / static_cast<float>(per_line);
        const float left = line.Min.x + width * static_cast<float>(i % per_line);
        // Each cell ends one gap early, so that neighbouring texts do not touch.
        text_line(frame, list, ImRect(left, line.Min.y, left + width - frame.px(size::GAP), line.Max.y),
                  figures[i].name, figures[i].text, body);
    }
}

// What was pressed in the tab, returned by the panels so that draw_tab can act once nothing more
// is drawn from the campaign.
enum class TabPress { NONE, END, CREATE };

TabPress draw_running_panel(const PopupFrame& frame, ImDrawList& list, RecordIcons& icons,
                            const zoo::RunningCampaign& running, const ImRect& area, bool portrait) {
    // The rows are handed out from the top down, so the order of the take calls below is the order
    // on the screen.
    RowCursor rows(frame, list, area);
    text_line(frame, list, rows.take(frame.px(size::kLine)), "RunningCampaignTitle",
              zoo::tr("UI_MARKETING_RUNNING_CAMPAIGN"), frame.px(theme::kHeadingSize), color::kGold);
    // The empty last line means that neither card shows a cost.
    const CardTexts reach{zoo::tr("UI_MARKETING_REACH"), running.reach_name, running.reach_description, {}};
    const CardTexts focus{zoo::tr("UI_MARKETING_FOCUS"), running.focus_name, running.focus_description, {}};
    // The form is chosen from the same texts and area that are drawn below, and its figures per
    // line must be passed on unchanged.
    const RunningForm form = running_form(frame, reach, focus, area, portrait);
    const CardLayout layout = card_layout(frame, area.GetWidth(), form.thumbnail);
    const auto card = [&](const zoo::ContentRecord* record, const CardTexts& texts, const char* name) {
        // Each card takes only the height its own description needs, so the two can differ.
        const ImRect rect = rows.take(card_height(frame, layout, texts));
        draw_card_face(frame, list, rect, false, false);
        draw_card_contents(frame, list, icons, record, layout, texts, rect, name);
    };
    card(running.reach, reach, "RunningReach");
    card(running.focus, focus, "RunningFocus");
    draw_campaign_figures(frame, list, rows, running, form.figures_per_line);
    const bool end = caption_button(frame, rows.take(frame.px(size::kButton)), "EndCampaignButton",
                                    HudIcon::CLOSE, theme::ButtonKind::DANGER, zoo::tr("UI_MARKETING_END"));
    return end ? TabPress::END : TabPress::NONE;
}

TabPress draw_setup_panel(const PopupFrame& frame, ImDrawList& list, const zoo::MarketingTab& tab,
                          const ImRect& area) {
    RowCursor rows(frame, list, area);
    rows.text_box("NoCampaignText", zoo::tr("UI_STATION_TAB_MARKETING"), zoo::tr("UI_MARKETING_NO_CAMPAIGN"));
    // The hint takes a row only when it is visible; otherwise the button moves up into its place.
    if (tab.staff_needed_visible())
        text_line(frame, list, rows.take(frame.px(size::kLine)), "StaffNeededLabel",
                  zoo::tr("UI_MARKETING_STAFF_NEEDED"), frame.px(theme::kBodySize), color::kGold);
    // The button is still drawn when creating is not possible, but in its disabled look.
    const bool create =
        caption_button(frame, rows.take(frame.px(size::kButton)), "CreateCampaignButton", HudIcon::PLUS,
                       theme::ButtonKind::BUILD, zoo::tr("UI_MARKETING_CREATE"), !tab.create_enabled());
    return create ? TabPress::CREATE : TabPress::NONE;
}

// The selection area over the campaign panel: its rows, or the empty-list label.
void draw_selection(const PopupFrame& frame, RecordIcons& icons, zoo::CampaignPanel& panel, bool portrait) {
    const auto& rows = panel.selector_rows();
    const int columns = portrait ? 1 : 2;
    // Rounds up to whole lines, 5 rows in 2 columns giving 3, and keeps at least one so that the
    // label of an empty list has room.
    const auto lines = static_cast<float>(std::max<std::size_t>(1, (rows.size() + columns - 1) / columns));
    const float pad = frame.px(size::INSET) * 1.4f;
    const float gap = frame.px(size::GAP);
    const float row_height = frame.px(size::kSelectorRow);
    // The height is summed in display pixels and divided by the scale, because overlay_panel_rect
    // expects reference pixels. For 3 lines at scale 1 it is 28 + 52 + 10 + 3 * 82 = 336.
    const ImVec2 reference{
        size::kSelectionWidth,
        (2.0f * pad + frame.px(size::kHeader) + gap + lines * (row_height + gap)) / frame.scale};
    const ImRect box = shop_view::overlay_panel_rect(frame, reference);
    // The choice is kept as an index and reported after the window has ended, as the handler may
    // change `rows`, which is a reference into the panel.
    std::optional<std::size_t> chosen;
    bool close = false;
    if (ImDrawList* drawn = shop_view::begin_overlay("##MarketingSelection", box, frame.scale)) {
        ImDrawList& list = *drawn;
        frame.place("SelectionArea", box);
        const ImRect inner(box.Min.x + pad, box.Min.y + pad, box.Max.x - pad, box.Max.y - pad);
        const ImRect header(inner.Min, {inner.Max.x, inner.Min.y + frame.px(size::kHeader)});
        // Whatever is not REACH gets the title for the focus; the caller draws this window only
        // when the selection is not NONE.
        const char* title =
            panel.selection() == SELECTION::REACH ? "UI_MARKETING_CHOOSE_REACH" : "UI_MARKETING_CHOOSE_FOCUS";
        close = draw_popup_header(frame, list, header, zoo::tr(title), HudIcon::BOOK, "SelectionCloseButton");
        const float top = header.Max.y + gap;
        const float width =
            (inner.GetWidth() - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        if (rows.empty())
            text_line(frame, list, ImRect(inner.Min.x, top, inner.Max.x, top + row_height),
                      "SelectionEmptyLabel", zoo::tr("UI_MARKETING_NO_FOCUS_LEFT"),
                      frame.px(theme::kBodySize), color::kTextDim);
        // The same grid as the height above assumed: the column is i % columns and the line i /
        // columns, each line being one row and one gap high.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float left = inner.Min.x + static_cast<float>(i % columns) * (width + gap);
            const float row_top = top + static_cast<float>(i / columns) * (row_height + gap);
            const ImRect rect(left, row_top, left + width, row_top + row_height);
            const std::string name = "SelectorRow/" + std::to_string(i);
            // Comes before the badge and name because it paints the face they lie on. The index in
            // `name` also gives each button its own ImGui id.
            if (card_button(frame, list, rect, name)) chosen = i;
            frame.place(name, rect);
            const float inset = frame.px(size::INSET);
            const ImRect badge = staff_view::left_square(rect, inset);
            draw_thumbnail(icons, list, rows[i].record, badge);
            frame.place(name + "/Thumbnail", badge);
            text_line(frame, list, ImRect(badge.Max.x + inset, rect.Min.y, rect.Max.x - inset, rect.Max.y),
                      name + "/Name", rows[i].name, frame.px(theme::kHeadingSize));
        }
    }
    ImGui::End();
    // A chosen row wins over the close button, so at most one of the two handlers runs per frame.
    if (chosen) {
        panel.on_row_pressed(*chosen);
    } else if (close) {
        panel.on_selection_close_pressed();
    }
}

// A chooser of the campaign panel: the chosen record's card, or its caption over "choose" before a choice.
bool draw_chooser(const PopupFrame& frame, ImDrawList& list, RecordIcons& icons, RowCursor& rows,
                  const zoo::ContentRecord* record, const zoo::CampaignChoice& choice,
                  std::string_view caption, const std::string& name, bool portrait, float width) {
    const CardLayout layout = card_layout(frame, width, thumbnail_size(portrait));
    // Without a record, only the name is replaced by the "not chosen" text; the description and
    // cost are still taken from `choice`.
    const CardTexts texts{caption,
                          record ? std::string_view(choice.name) : zoo::tr("UI_MARKETING_NOT_CHOSEN"),
                          choice.description, choice.cost_text};
    // The height comes from the same layout and texts that are drawn next, so the card fits its
    // content.
    const ImRect rect = rows.take(card_height(frame, layout, texts));
    const bool pressed = card_button(frame, list, rect, name);
    draw_card_contents(frame, list, icons, record, layout, texts, rect, name);
    return pressed;
}

}  // namespace

void MarketingTabView::draw_tab(const PopupFrame& frame, ImDrawList& list, zoo::MarketingTab& tab,
                                const ImRect& area, bool portrait) {
    // Exactly one of the panels is drawn, and running() is dereferenced only after it was found to
    // be set.
    const TabPress press = tab.running()
                               ? draw_running_panel(frame, list, icons_, *tab.running(), area, portrait)
                               : draw_setup_panel(frame, list, tab, area);
    // Called only now, since ending the campaign may do away with the data that the running panel
    // was reading.
    if (press == TabPress::END) tab.on_end_pressed();
    if (press == TabPress::CREATE) tab.on_create_pressed();
}

bool MarketingTabView::draw_campaign_panel(const PopupFrame& frame, zoo::MarketingTab& tab,
                                           const ImRect& panel, bool portrait) {
    zoo::CampaignPanel* shown = tab.campaign_panel();
    // False tells the caller that there is no campaign panel to draw and that no window was begun.
    if (!shown) return false;
    zoo::CampaignPanel& campaign = *shown;
    // While a selection is open, the panel is begun with false as its last argument, as the
    // selection window lies over it.
    const bool selecting = campaign.selection() != SELECTION::NONE;
    // Holds one press per frame; if several buttons report one, the last one drawn wins.
    enum class Press { NONE, REACH, FOCUS, BACK, START } press = Press::NONE;
    if (ImDrawList* drawn = hud::begin_screen_panel("##CampaignPanel", panel, frame.scale, !selecting)) {
        ImDrawList& list = *drawn;
        frame.place("CampaignPanel", panel);
        const TabbedRegions regions = tabbed_regions(frame, panel);
        if (draw_popup_header(frame, list, regions.header, zoo::tr("UI_MARKETING_CREATE"), HudIcon::BOOK,
                              "CampaignCloseButton"))
            press = Press::BACK;
        // This panel has no tab row, so its area starts where the tabs would be and runs to the
        // bottom of the content area.
        const ImRect area(regions.tabs.Min, regions.area.Max);
        RowCursor rows(frame, list, area);
        if (draw_chooser(frame, list, icons_, rows, campaign.reach(), campaign.reach_choice(),
                         zoo::tr("UI_MARKETING_REACH"), "ReachButton", portrait, area.GetWidth()))
            press = Press::REACH;
        if (draw_chooser(frame, list, icons_, rows, campaign.focus(), campaign.focus_choice(),
                         zoo::tr("UI_MARKETING_FOCUS"), "FocusButton", portrait, area.GetWidth()))
            press = Press::FOCUS;
        const float gap = frame.px(size::GAP);
        const float half = (area.GetWidth() - gap) * 0.5f;
        // The foot is measured up from the bottom and not taken from `rows`, so the buttons keep
        // their place however tall the two cards are.
        const ImRect foot(area.Min.x, area.Max.y - frame.px(size::kButton), area.Max.x, area.Max.y);
        if (caption_button(frame, ImRect(foot.Min, {foot.Min.x + half, foot.Max.y}), "BackButton",
                           HudIcon::BACK, theme::ButtonKind::NEUTRAL, zoo::tr("UI_MARKETING_BACK")))
            press = Press::BACK;
        if (caption_button(frame, ImRect({foot.Max.x - half, foot.Min.y}, foot.Max), "StartButton",
                           HudIcon::CHECK, theme::ButtonKind::BUILD, zoo::tr("UI_MARKETING_START"),
                           !campaign.start_enabled()))
            press = Press::START;
    }
    ImGui::End();
    // Drawn after End() as a window of its own. Its handlers run in here, before the press noted
    // above is passed on.
    if (selecting) draw_selection(frame, icons_, campaign, portrait);
    // The last use of `campaign`: going back or starting may close the panel, so nothing should
    // read it after its handler.
    switch (press) {
        case Press::REACH:
            campaign.on_reach_pressed();
            break;
        case Press::FOCUS:
            campaign.on_focus_pressed();
            break;
        case Press::BACK:
            campaign.on_back_pressed();
            break;
        case Press::START:
            campaign.on_start_pressed();
            break;
        case Press::NONE:
            break;
    }
    // True means the panel was drawn in this frame, even if the press just handled has closed it.
    return true;
}

}  // namespace platform

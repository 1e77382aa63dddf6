/*
 * Lays out and draws the animal-mode panel anew on each call and passes presses to the in-game
 * screen. animal_panel_size gives the height that draw_animal_panel then fills, so both must count
 * the same parts: header, carousel and, in portrait, the selection strip above the carousel. In
 * landscape the selection takes width from the carousel instead of adding height. The carousel
 * object keeps the cards and the scroll offset; the code here tells it the viewport width and
 * turns its unscaled offset into pixels.
 */
#include <algorithm>
#include <string>

#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "platform/ui/hud_frame.h"

namespace platform::hud {

namespace {

using theme::ButtonKind;
using zoo::AnimalCarousel;
using zoo::InGameScreen;
using zoo::ScreenRegion;
namespace color = theme::color;

constexpr float kChevron = 40.0f;
constexpr float kSelectionWidth = 240.0f;  // landscape: beside the carousel
constexpr float kSelectionHeight = 60.0f;  // portrait: over the carousel
constexpr ImU32 kFemaleInk = IM_COL32(214, 84, 140, 255);
constexpr ImU32 kMaleInk = IM_COL32(52, 118, 196, 255);

struct HeaderButton {
    std::string_view name;
    HudIcon icon;
    std::string_view caption_key;
};

// Drawn from left to right in this order. The name serves twice: it identifies the button, and
// box_of turns it into the box to open.
constexpr HeaderButton kHeaderButtons[] = {
    {"AnimalStoreButton", HudIcon::CART, "UI_HUD_ANIMAL_STORE"},
    {"AnimalStorageButton", HudIcon::CRATE, "UI_HUD_STORAGE"},
    {"ConservationButton", HudIcon::LEAF, "UI_HUD_CONSERVATION"},
    {"ExpeditionsButton", HudIcon::GLOBE, "UI_HUD_EXPEDITIONS"},
};

float header_buttons_width(const HudFrame& frame) {
    const float count = static_cast<float>(std::size(kHeaderButtons));
    // There is one gap fewer than there are buttons, so four buttons take four widths and three
    // gaps. draw_header needs this total to centre the row or to align it to the right.
    return count * frame.px(size::kToolWidth) + (count - 1.0f) * frame.px(size::GAP);
}

// Portrait stacks the title row over the button row, while landscape puts both in one row as high
// as a tool button. The panel's size and its drawing both use this height, so a change to the
// header's rows belongs here too.
float header_height(const HudFrame& frame) {
    const float buttons = frame.px(size::kToolHeight);
    return frame.portrait ? frame.px(size::kRoundButton) + frame.px(size::GAP) + buttons : buttons;
}

// `colour` multiplied by `tint`, channel by channel.
ImU32 tinted(ImU32 colour, engine::Color tint) {
    const ImVec4 base = ImGui::ColorConvertU32ToFloat4(colour);
    // The base colour keeps its alpha and the tint's alpha is ignored. A channel of 200 under a
    // tint of 128 comes out as 100, and a tint of 255 leaves it unchanged.
    return ImGui::ColorConvertFloat4ToU32(
        {base.x * tint.r / 255.0f, base.y * tint.g / 255.0f, base.z * tint.b / 255.0f, base.w});
}

// The region being shown is not enough: a species must be selected as well, because draw_selection
// dereferences it without a check of its own.
bool selection_shown(const HudFrame& frame) {
    return frame.shown(ScreenRegion::SELECTED_ANIMAL_INFO_CONTAINER) && frame.screen.selected_animal_res();
}

void draw_header(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    const float round = frame.px(size::kRoundButton);
    const float heading = frame.px(theme::kHeadingSize);
    // In portrait the title is centred on the first row, which is as high as the round close
    // button; in landscape it is centred on the whole header.
    const float title_centre = frame.portrait ? rect.Min.y + round * 0.5f : rect.GetCenter().y;
    draw_icon(list, HudIcon::PAW, {rect.Min.x + frame.px(14.0f), title_centre}, frame.px(26.0f), color::kGold,
              color::kPanel);
    draw_text(list, {rect.Min.x + frame.px(34.0f), title_centre - heading * 0.55f}, heading, color::kText,
              zoo::tr("UI_HUD_YOUR_ANIMALS"), frame.scale);

    const ImRect close(rect.Max.x - round, title_centre - round * 0.5f, rect.Max.x,
                       title_centre + round * 0.5f);
    const ButtonLook close_look{.icon = HudIcon::CLOSE, .kind = ButtonKind::DANGER, .round = true};
    if (named_button(frame, "CloseAnimalModeButton", close, close_look).acted)
        frame.screen.on_close_animal_mode_pressed();

    // Measured from the bottom, this fits both layouts: it is the second row in portrait and the
    // full height of the header in landscape.
    const float buttons_top = rect.Max.y - frame.px(size::kToolHeight);
    // Portrait centres the row. Landscape ends it two gaps before the close button, so the row
    // grows to the left, towards the title, when a button is added.
    float x = frame.portrait ? rect.GetCenter().x - header_buttons_width(frame) * 0.5f
                             : close.Min.x - frame.px(size::GAP * 2.0f) - header_buttons_width(frame);
    for (const HeaderButton& header : kHeaderButtons) {
        const ImRect place(x, buttons_top, x + frame.px(size::kToolWidth), rect.Max.y);
        const ButtonLook look{
            .icon = header.icon, .kind = ButtonKind::INFO, .caption = zoo::tr(header.caption_key)};
        if (named_button(frame, header.name, place, look).acted)
            frame.screen.on_box_button_pressed(box_of(header.name));
        x += frame.px(size::kToolWidth + size::GAP);
    }
}

void draw_species_icon(const HudFrame& frame, ImDrawList& list, const zoo::animal_resource* species,
                       ImVec2 centre, float side) {
    // The icon is requested at a whole number of pixels. A null species and a null texture both
    // end in the paw picture below, so callers may pass the result of a failed lookup.
    SDL_Texture* texture =
        species ? frame.species_icons.get(*species, static_cast<int>(std::lround(side))) : nullptr;
    if (!texture) {
        draw_icon(list, HudIcon::PAW, centre, side * 0.7f, color::kCardEdge, color::kCard);
        return;
    }
    const ImVec2 half{side * 0.5f, side * 0.5f};
    list.AddImage(texture, {centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y});
}

void draw_card(const HudFrame& frame, ImDrawList& list, const zoo::CarouselCard& card, std::size_t index,
               const ImRect& rect) {
    // The cards share the label "card", so the index on the ID stack is what keeps their ImGui ids
    // apart.
    ImGui::PushID(static_cast<int>(index));
    const bool hovered_before = ImGui::IsMouseHoveringRect(rect.Min, rect.Max);
    ImGui::ItemSize(rect);
    const ImGuiID id = ImGui::GetID("card");
    bool touched = false;
    // ItemAdd returns false for a card that is clipped away. Such a card skips the button logic,
    // and `touched` stays false.
    if (ImGui::ItemAdd(rect, id)) {
        bool hovered = false;
        bool held = false;
        touched = ImGui::ButtonBehavior(rect, id, &hovered, &held);
    }
    ImGui::PopID();

    const float rounding = frame.px(12.0f);
    const float lift = card.selected ? frame.px(3.0f) : 0.0f;
    // Only the drawn face rises when the card is selected. The touch area stays at `rect`, so
    // selecting a card does not move its target under the pointer.
    const ImRect face(rect.Min.x, rect.Min.y - lift, rect.Max.x, rect.Max.y - lift);
    list.AddRectFilled({face.Min.x, face.Min.y + frame.px(4.0f)}, {face.Max.x, face.Max.y + frame.px(4.0f)},
                       color::SHADOW, rounding);
    list.AddRectFilled(face.Min, face.Max, tinted(color::kCard, card.tint()), rounding);
    list.AddRect(face.Min, face.Max, card.selected ? color::kGold : color::kCardEdge, rounding, 0,
                 frame.px(card.selected ? 3.5f : 2.0f));
    if (hovered_before && !card.selected)
        list.AddRectFilled(face.Min, face.Max, IM_COL32(255, 255, 255, 40), rounding);

    const zoo::animal_resource* species = zoo::content_manager().animals.find(card.species_id);
    const float icon = frame.px(76.0f);
    draw_species_icon(frame, list, species, {face.GetCenter().x, face.Min.y + frame.px(8.0f) + icon * 0.5f},
                      icon);
    const bool female = card.animal_gender == zoo::IdRefs::ANIMAL_GENDERS::FEMALE;
    draw_icon(list, female ? HudIcon::FEMALE : HudIcon::MALE,
              {face.Max.x - frame.px(14.0f), face.Min.y + frame.px(14.0f)}, frame.px(16.0f),
              female ? kFemaleInk : kMaleInk, color::kCard);

    const float caption = frame.px(theme::kCaptionSize);
    // The name is shortened before it is measured, so that the centring below uses the width of
    // the text really drawn.
    const std::string text = fit_text(card.species_name, caption, face.GetWidth() - frame.px(12.0f));
    const ImVec2 extent = text_size(caption, text);
    list.AddText(ImGui::GetFont(), caption,
                 {face.GetCenter().x - extent.x * 0.5f, face.Max.y - frame.px(10.0f) - extent.y},
                 color::kTextDark, text.c_str());
    // The handler runs last, after the final use of `card`, because that is a reference into the
    // carousel's own list and the handler may act on the carousel.
    if (touched) frame.screen.on_carousel_card_touched(index);
}

void draw_empty_message(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    const float body = frame.px(theme::kBodySize);
    const std::string& text = zoo::tr("UI_HUD_NO_STORED_ANIMALS");
    const float wrap = rect.GetWidth() - frame.px(24.0f);
    // Measured with the same wrap width that AddText gets below, so the lines break alike and the
    // block is truly centred. The huge maximum width leaves wrapping as the only limit.
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(body, 1e9f, wrap, text.c_str());
    const ImVec2 top_left{rect.GetCenter().x - extent.x * 0.5f, rect.GetCenter().y - extent.y * 0.5f};
    list.AddText(ImGui::GetFont(), body, top_left, color::kTextDim, text.c_str(), nullptr, wrap);
}

void draw_carousel(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    AnimalCarousel& carousel = frame.screen.carousel();
    const float chevron = frame.px(kChevron);
    const float card_top =
        rect.GetCenter().y - frame.px(static_cast<float>(AnimalCarousel::kCardHeight)) * 0.5f;
    const ImRect viewport(rect.Min.x + chevron + frame.px(size::GAP), rect.Min.y,
                          rect.Max.x - chevron - frame.px(size::GAP), rect.Max.y);
    list.AddRectFilled(viewport.Min, viewport.Max, color::kPanelInner, frame.px(12.0f));
    frame.place("AnimalCarouselList", viewport);
    // The carousel counts in unscaled units, so a viewport of 900 pixels at scale 1.5 is reported
    // as 600. This comes before the chevrons are handled and the offset is read, so both follow
    // this call's width.
    carousel.set_viewport_width(viewport.GetWidth() / frame.scale);

    const ImVec2 chevron_size{chevron, frame.px(64.0f)};
    const float chevron_top = rect.GetCenter().y - chevron_size.y * 0.5f;
    const ButtonLook previous{.icon = HudIcon::CHEVRON_LEFT, .kind = ButtonKind::NEUTRAL};
    const ButtonLook next{.icon = HudIcon::CHEVRON_RIGHT, .kind = ButtonKind::NEUTRAL};
    if (button("CarouselPrevious",
               ImRect({rect.Min.x, chevron_top}, {rect.Min.x + chevron, chevron_top + chevron_size.y}),
               previous, Trigger::CLICK, frame.scale)
            .acted)
        carousel._on_prev_button_pressed();
    if (button("CarouselNext",
               ImRect({rect.Max.x - chevron, chevron_top}, {rect.Max.x, chevron_top + chevron_size.y}), next,
               Trigger::CLICK, frame.scale)
            .acted)
        carousel._on_next_button_pressed();

    // The chevrons are already drawn at this point, so an empty carousel still shows them beside
    // the message. Returning here also leaves the clip rectangle unpushed, which keeps push and
    // pop paired.
    if (carousel.cards().empty()) {
        draw_empty_message(frame, list, viewport);
        return;
    }
    ImGui::PushClipRect(viewport.Min, viewport.Max, true);
    const float step = frame.px(static_cast<float>(AnimalCarousel::PANEL_WIDTH));
    const float inset = frame.px(static_cast<float>(AnimalCarousel::kCardSpacing));
    // The first card starts one spacing inside the viewport and moves left as the offset grows,
    // which can put it outside the left edge.
    float x = viewport.Min.x + inset - frame.px(static_cast<float>(carousel.scroll_offset()));
    // The step stands in the loop header so that skipped cards advance `x` too; moved into the
    // body, it would be missed by the `continue`.
    for (std::size_t i = 0; i < carousel.cards().size(); ++i, x += step) {
        const ImRect card(x, card_top, x + frame.px(static_cast<float>(AnimalCarousel::kCardWidth)),
                          card_top + frame.px(static_cast<float>(AnimalCarousel::kCardHeight)));
        // Cards wholly outside are skipped, while those that cross an edge are drawn and cut by
        // the clip rectangle.
        if (card.Max.x < viewport.Min.x || card.Min.x > viewport.Max.x) continue;
        draw_card(frame, list, carousel.cards()[i], i, card);
    }
    ImGui::PopClipRect();
}

// The species of the card last chosen: its picture, its name and the button to its information.
// Beside the carousel (landscape) the name sits over the button; over it (portrait) all share a row.
void draw_selection(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    frame.place(zoo::region_name(ScreenRegion::SELECTED_ANIMAL_INFO_CONTAINER), rect);
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelInner, frame.px(12.0f));
    const zoo::animal_resource& species = *frame.screen.selected_animal_res();
    // The height limit keeps the picture inside the strip. In portrait at scale 1 the strip is 60
    // high, so 48 wins over the wanted 52.
    const float icon = std::min(frame.px(frame.portrait ? 52.0f : 84.0f), rect.GetHeight() - frame.px(12.0f));
    draw_species_icon(frame, list, &species, {rect.Min.x + frame.px(10.0f) + icon * 0.5f, rect.GetCenter().y},
                      icon);
    const float body = frame.px(theme::kBodySize);
    const float left = rect.Min.x + frame.px(20.0f) + icon;
    const float right = rect.Max.x - frame.px(10.0f);
    const std::string caption = zoo::tr("UI_HUD_SPECIES_INFO");
    const float button_height = frame.px(42.0f);
    // A long translated caption may not push the button over the picture: its width stops at the
    // room between `left` and `right`.
    const float button_width =
        std::min(right - left, beside_button_width(caption, button_height, frame.scale));

    ImRect info;
    float name_top = 0.0f;
    float name_room = right - left;
    if (frame.portrait) {
        info = ImRect(right - button_width, rect.GetCenter().y - button_height * 0.5f, right,
                      rect.GetCenter().y + button_height * 0.5f);
        name_top = rect.GetCenter().y - body * 0.55f;
        // Name and button share the row in portrait, so the name gives up the button's width and a
        // gap. In landscape it keeps the full room.
        name_room -= button_width + frame.px(size::GAP);
    } else {
        // Name, a gap of 10 and the button form one block, and half of its height above the centre
        // gives its top.
        const float top = rect.GetCenter().y - (body + frame.px(10.0f) + button_height) * 0.5f;
        name_top = top;
        info = ImRect(left, top + body + frame.px(10.0f), left + button_width,
                      top + body + frame.px(10.0f) + button_height);
    }
    draw_text(list, {left, name_top}, body, color::kText, fit_text(zoo::tr(species.tr_name), body, name_room),
              frame.scale);
    const ButtonLook look{
        .icon = HudIcon::INFO, .kind = ButtonKind::INFO, .caption = caption, .caption_beside = true};
    if (named_button(frame, "SpeciesInfo", info, look).acted) frame.screen.on_open_animal_info_pressed();
}

}  // namespace

ImVec2 animal_panel_size(const HudFrame& frame) {
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    // The extra 16 leaves 8 above and 8 below the centred cards, which is room for the raised face
    // of a selected card and for the shadow.
    float height = pad + header_height(frame) + gap +
                   frame.px(static_cast<float>(AnimalCarousel::kCardHeight) + 16.0f) + pad;
    // Only portrait pays for the selection in height. This must match what draw_animal_panel takes
    // off the body, or the carousel would be squeezed.
    if (frame.portrait && selection_shown(frame)) height += frame.px(kSelectionHeight) + gap;
    return {frame.display.x, height};
}

void draw_animal_panel(const HudFrame& frame, const ImRect& rect) {
    PanelWindow window(frame, ScreenRegion::ANIMAL_MODE_MARGIN, rect, {rect.Min.x, rect.Max.y});
    ImDrawList& list = window.list();
    draw_panel(list, rect, frame.scale);
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const ImRect inner(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad);
    const ImRect header(inner.Min, {inner.Max.x, inner.Min.y + header_height(frame)});
    draw_header(frame, list, header);

    ImRect body(inner.Min.x, header.Max.y + gap, inner.Max.x, inner.Max.y);
    // Tested after the header's buttons have run their handlers and directly before the species is
    // used, so a selection cleared by a handler is noticed here.
    if (selection_shown(frame)) {
        if (frame.portrait) {
            draw_selection(frame, list,
                           ImRect(body.Min, {body.Max.x, body.Min.y + frame.px(kSelectionHeight)}));
            body.Min.y += frame.px(kSelectionHeight) + gap;
        } else {
            draw_selection(frame, list,
                           ImRect({body.Max.x - frame.px(kSelectionWidth), body.Min.y}, body.Max));
            // The carousel gets what the selection leaves over, and its viewport width follows
            // from that on the same call.
            body.Max.x -= frame.px(kSelectionWidth) + gap;
        }
    }
    draw_carousel(frame, list, body);
}

}  // namespace platform::hud

#include "platform/ui/animal_shop_box_view.h"

#include <string>

#include "core/content/records/animal_resource.h"
#include "core/engine_services.h"
#include "platform/ui/animal_box_parts.h"
#include "services/helpers.h"

namespace platform {

namespace {

using animal_box::BoxFrame;
using theme::ButtonKind;
namespace color = theme::color;

constexpr float kLine = 28.0f;
constexpr float kCard = 112.0f;
constexpr float kButton = 44.0f;
constexpr float kGap = 10.0f;

// One card: true when its buy button was pressed.
bool draw_card(const BoxFrame& frame, ImDrawList& list, const zoo::AnimalShopBox& box, std::size_t index,
               const ImRect& rect) {
    const zoo::AnimalShopBox::Card& card = box.cards()[index];
    const float rounding = frame.px(12.0f);
    list.AddRectFilled(rect.Min, rect.Max, color::kCard, rounding);
    list.AddRect(rect.Min, rect.Max, color::kCardEdge, rounding, 0, frame.px(2.0f));
    const float icon = rect.GetHeight() - frame.px(16.0f);
    const float centre_y = rect.GetCenter().y;
    animal_box::draw_species_icon(frame, list, card.species,
                                  {rect.Min.x + frame.px(8.0f) + icon * 0.5f, centre_y}, icon);
    const float left = rect.Min.x + icon + frame.px(20.0f);
    const float body = frame.px(theme::kBodySize);
    const float sex = frame.px(18.0f);
    const bool female = card.record.animal_gender == zoo::IdRefs::ANIMAL_GENDERS::FEMALE;
    draw_icon(list, female ? HudIcon::FEMALE : HudIcon::MALE,
              {rect.Max.x - frame.px(12.0f) - sex * 0.5f, rect.Min.y + frame.px(12.0f) + sex * 0.5f}, sex,
              female ? animal_box::kFemaleInk : animal_box::kMaleInk, color::kCard);
    const float room = std::max(0.0f, rect.Max.x - sex - frame.px(24.0f) - left);
    hud::draw_text(list, {left, rect.Min.y + frame.px(14.0f)}, body, color::kTextDark,
                   hud::fit_text(zoo::tr(card.species->tr_name), body, room), frame.scale);

    const float button = frame.px(kButton);
    const ImRect buy(left, rect.Max.y - frame.px(12.0f) - button, rect.Max.x - frame.px(12.0f),
                     rect.Max.y - frame.px(12.0f));
    if (card.bought) {
        frame.place("Card" + std::to_string(index) + "/BoughtContainer", buy);
        list.AddRectFilled(buy.Min, buy.Max, color::kBarFill, frame.px(8.0f));
        hud::draw_text_centred(list, buy, body, color::kTextDark, zoo::tr("UI_ANIMAL_SHOP_BOUGHT"),
                               frame.scale);
        return false;
    }
    frame.place("Card" + std::to_string(index) + "/BuyButton", buy);
    const std::string price = zoo::Helpers::money_text(card.species->cost);
    const hud::ButtonLook look{.icon = HudIcon::COIN,
                               .kind = ButtonKind::BUILD,
                               .caption = price,
                               .caption_beside = true,
                               .disabled = !box.can_buy(index)};
    return hud::button("BuyButton", buy, look, hud::Trigger::CLICK, frame.scale).acted &&
           !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left);
}

}  // namespace

void AnimalShopBoxView::draw(zoo::AnimalShopBox& box, float scale) {
    box.widget_rects().clear();
    const BoxFrame frame{box.widget_rects(), icons_, scale};
    const ImRect panel = animal_box::panel_rect(frame, ImGui::GetIO().DisplaySize);
    if (ImDrawList* drawn = hud::begin_screen_panel("##AnimalShopPopup", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("AnimalShopPopup", panel);
        ImRect body;
        const bool closed =
            animal_box::draw_header(frame, list, panel, zoo::tr("UI_ANIMAL_SHOP_TITLE"), "CloseMenu", body);
        const float text = frame.px(theme::kBodySize);
        const std::string time =
            zoo::tr("UI_ANIMAL_SHOP_RENEWAL") + " " + zoo::AnimalShopBox::time_left_text();
        hud::draw_text(list, body.Min, text, color::kText, time, scale);
        frame.place("TimeLabel", ImRect(body.Min.x, body.Min.y, body.Min.x + hud::text_size(text, time).x,
                                        body.Min.y + frame.px(kLine)));

        const ImRect list_rect(body.Min.x, body.Min.y + frame.px(kLine), body.Max.x, body.Max.y);
        const auto area = animal_box::begin_list(frame, list, "ElementList", list_rect, dragging_list_);
        ImDrawList& cards = *ImGui::GetWindowDrawList();
        const int columns = std::max(1, box.columns());
        const float gap = frame.px(kGap);
        const float width =
            (area.width - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
        const float height = frame.px(kCard);
        std::optional<std::size_t> bought;
        for (std::size_t i = 0; i < box.cards().size(); ++i) {
            const auto column = static_cast<float>(static_cast<int>(i) % columns);
            const auto row = static_cast<float>(static_cast<int>(i) / columns);
            const ImVec2 corner{area.origin.x + column * (width + gap), area.origin.y + row * (height + gap)};
            ImGui::PushID(static_cast<int>(i));
            if (draw_card(frame, cards, box, i, ImRect(corner, {corner.x + width, corner.y + height})))
                bought = i;
            ImGui::PopID();
        }
        const int rows = (static_cast<int>(box.cards().size()) + columns - 1) / columns;
        animal_box::end_list(area, static_cast<float>(rows) * (height + gap));
        if (bought) box.on_buy_pressed(*bought);
        if (closed) box.on_close_pressed();
    }
    ImGui::End();
}

}  // namespace platform

/*
 * Draws the screen of a building or shelter, laid out from the edges inwards: the header at the
 * top, the demolish button at the bottom, and the picture with its maintenance line centred in the
 * room between. Each frame starts by clearing the screen's named rectangles, and the parts are
 * placed again as they are drawn. Presses are passed to the screen at once, while the window is
 * still open.
 */
#include "platform/ui/shops/building_screen_view.h"

#include <algorithm>
#include <cmath>

#include "buildings/building.h"
#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "world/shelters/shelter.h"

namespace platform {

namespace {

using theme::ButtonKind;
namespace color = theme::color;

namespace size {
constexpr float PAD = 14.0f;
constexpr float GAP = 10.0f;
constexpr float kHeader = 52.0f;
constexpr float kPicture = 200.0f;
constexpr float kLine = 44.0f;
constexpr float kButton = 54.0f;
}  // namespace size

// The record whose picture the screen shows.
const zoo::ContentRecord* record_of(const engine::Object& element) {
    // A building's record is a pointer and may be null, while a shelter's is a reference. Null,
    // also the answer for any other kind of element, makes draw fall back to the plain building
    // icon.
    if (const auto* building = dynamic_cast<const zoo::Building*>(&element)) return building->building_res;
    if (const auto* shelter = dynamic_cast<const zoo::Shelter*>(&element)) return &shelter->shelter_res();
    return nullptr;
}

}  // namespace

void BuildingScreenView::draw(zoo::BuildingScreen& screen, float scale) {
    // Cleared before the check below, so a screen that is gone keeps no rectangles from its last
    // frame.
    screen.widget_rects().clear();
    // Leaves before the window is begun, so no ImGui::End() is due on this path.
    if (screen.close_if_gone()) return;
    const PopupFrame frame{screen.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const ImRect panel = popup_panel_rect(frame, screen.minimum_size(), screen.portrait());
    if (ImDrawList* drawn = hud::begin_screen_panel("##BuildingScreen", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("BuildingScreen", panel);
        const float pad = frame.px(size::PAD);
        const float gap = frame.px(size::GAP);
        const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
        const ImRect header(inner.Min, {inner.Max.x, inner.Min.y + frame.px(size::kHeader)});
        if (draw_popup_header(frame, list, header, screen.title(), HudIcon::BUILDING, "CloseButton"))
            screen.on_close_pressed();

        // Worked out before the picture, because its top edge limits the room left for it.
        const ImRect demolish(inner.Min.x, inner.Max.y - frame.px(size::kButton), inner.Max.x, inner.Max.y);
        // The picture with the maintenance line under it, in the middle of the room above the button.
        const float line = screen.maintenance_text().empty() ? 0.0f : frame.px(size::kLine);
        const ImRect room(inner.Min.x, header.Max.y + gap, inner.Max.x, demolish.Min.y - gap);
        // The maintenance line's height comes off first, so picture and line fit together: a room
        // 300 wide and 190 high with a 44-pixel line gives min(200, 300, 146) = 146.
        const float side = std::min({frame.px(size::kPicture), room.GetWidth(), room.GetHeight() - line});
        // Centres picture and line as one block: in a room 400 high, a side of 200 and a line of
        // 44 start 200 - 122 = 78 below its top. Without a line, `line` is 0 and the picture alone
        // is centred.
        const float top = room.GetCenter().y - (side + line) * 0.5f;
        const float centre_x = room.GetCenter().x;
        const ImRect picture(centre_x - side * 0.5f, top, centre_x + side * 0.5f, top + side);
        list.AddRectFilled(picture.Min, picture.Max, color::kPanelInner, frame.px(12.0f));
        const zoo::ContentRecord* record = record_of(*screen.popup_data_element());
        // Rounded to whole pixels because the icons are kept by integer size; an unchanged layout
        // finds the same texture each frame.
        SDL_Texture* texture = record ? icons_.get(*record, static_cast<int>(std::lround(side))) : nullptr;
        if (texture) {
            list.AddImage(texture, picture.Min, picture.Max);
        } else {
            draw_icon(list, HudIcon::BUILDING, picture.GetCenter(), side * 0.6f, color::kCardEdge,
                      color::kPanelInner);
        }
        frame.place("BuildingPicture", picture);

        if (!screen.maintenance_text().empty()) {
            // Spans the whole inner width and not just the picture's, so that longer texts fit
            // before fit_text has to shorten them.
            const ImRect maintenance(inner.Min.x, picture.Max.y, inner.Max.x, picture.Max.y + line);
            const float heading = frame.px(theme::kHeadingSize);
            hud::draw_text_centred(list, maintenance, heading, color::kText,
                                   hud::fit_text(screen.maintenance_text(), heading, maintenance.GetWidth()),
                                   scale);
            frame.place("MaintenanceLabel", maintenance);
        }
        frame.place("DeleteButton", demolish);
        const hud::ButtonLook look{.icon = HudIcon::BULLDOZER,
                                   .kind = ButtonKind::DANGER,
                                   .caption = zoo::tr("UI_SHOP_DEMOLISH"),
                                   .caption_beside = true};
        if (hud::button("DeleteButton", demolish, look, hud::Trigger::CLICK, scale).acted)
            screen.on_delete_pressed();
    }
    // Stands outside the `if` because the window must be ended even when begin_screen_panel gave
    // no draw list.
    ImGui::End();
}

}  // namespace platform

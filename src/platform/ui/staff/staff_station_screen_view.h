#pragma once

#include <SDL.h>

#include "platform/ui/popup_frame.h"
#include "platform/ui/staff/marketing_tab_view.h"
#include "platform/ui/staff/staff_pictures.h"
#include "staff/staff_station_screen.h"

namespace platform {

// Draws the station screen with ImGui and hands the player's presses to it: a header with the station's
// name, the tab buttons with their icons, the upkeep line, one row per member (go to, move, fire), one hire
// slot per free place and the delete button, or the marketing tab; an open candidate list or campaign panel
// is drawn in its place.
class StaffStationScreenView {
  public:
    explicit StaffStationScreenView(SDL_Renderer* renderer)
        : pictures_(renderer), marketing_view_(renderer) {}

    // One frame, inside an ImGui frame whose display is the whole window; nothing while the screen is
    // hidden.
    void draw(zoo::StaffStationScreen& screen, float scale);

  private:
    void draw_staff_tab(const PopupFrame& frame, ImDrawList& list, zoo::StaffStationScreen& screen,
                        const ImRect& area);

    StaffPictures pictures_;
    MarketingTabView marketing_view_;
};

}  // namespace platform

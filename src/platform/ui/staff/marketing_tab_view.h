#pragma once

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "platform/ui/popup_frame.h"
#include "platform/ui/record_icons.h"
#include "staff/marketing/marketing_tab.h"

namespace platform {

// Draws a social-media building's marketing tab and hands the player's presses to it: the running
// campaign (its reach and focus with their badges, the cost, the months left, the staff factors and the
// end button) or the set-up panel with its create button. The campaign panel that the tab opens covers
// the station's panel, and its selection area lies over it in turn.
class MarketingTabView {
  public:
    explicit MarketingTabView(SDL_Renderer* renderer) : icons_(renderer) {}

    // The tab in the station screen's tab area.
    void draw_tab(const PopupFrame& frame, ImDrawList& list, zoo::MarketingTab& tab, const ImRect& area,
                  bool portrait);
    // The open campaign panel in the place of the station's panel, in a window of its own: false, with
    // nothing drawn, while none is open.
    bool draw_campaign_panel(const PopupFrame& frame, zoo::MarketingTab& tab, const ImRect& panel,
                             bool portrait);

  private:
    RecordIcons icons_;
};

}  // namespace platform

#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "services/display_manager.h"
#include "support/game_fixture.h"
#include "ui/bus_event_log.h"
#include "ui/in_game_screen.h"

namespace zoo::testing {

// A created in-game screen (its first frame played) and a log of what it raises from then on.
class InGameScreenFixture : public GameFixture {
  protected:
    InGameScreenFixture() {
        step();
        events.clear();
    }

    void step() { services().game_clock.step(); }

    // The names of the regions whose shown state is not `shown`.
    std::vector<std::string> regions_not(bool shown, std::initializer_list<ScreenRegion> regions) const {
        std::vector<std::string> wrong;
        for (ScreenRegion region : regions) {
            if (screen.regions().is_shown(region) != shown) wrong.emplace_back(region_name(region));
        }
        return wrong;
    }

    // A construction tool chosen as the path menu would: build mode, the menu, then the tool.
    const path_resource& choose_path_tool() {
        const path_resource& path = *services().content_manager.paths.begin();
        screen.on_build_mode_button_toggled(true);
        screen.on_open_construction_menu(IdRefs::CONSTRUCTION_MENUS::PATH);
        signal_bus().tool_selected.emit(IdRefs::TOOLS::PATH, ToolData{.selected_res = &path});
        events.clear();
        return path;
    }

    BusEventLog events;  // subscribed first, so it logs each event as it is raised
    DisplayManager display{DisplayManager::kLandscapeReferenceSize};
    InGameScreen screen{display};
};

}  // namespace zoo::testing

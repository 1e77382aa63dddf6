#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/enum_traits.h"
#include "engine/game_clock.h"
#include "engine/vec2.h"
#include "ui/unfold_animation.h"

namespace zoo {

// The parts of the in-game screen that are shown and hidden as wholes.
enum class ScreenRegion {
    MAIN_MARGIN,                     // main bar: the build-mode button and the construction bar
    MAIN_TOOL_CONTAINER,             // the construction bar: the six construction-menu buttons
    MAIN_MARGIN_AUX,                 // second bar: money, date, visitors and stars
    BOTTOM_MARGIN,                   // bottom bar
    ANIMAL_MODE_BUTTON_CONTAINER,    // the animal-mode button's group
    ANIMAL_MODE_MARGIN,              // animal panel: carousel, selection box, box buttons
    SELECTED_ANIMAL_INFO_CONTAINER,  // the selection box of the animal panel
    CONSTRUCT_UI,                    // tool panel
    TOOL_LABEL_CONTAINER,            // the tool label
    BUILDING_BUTTONS_CONTAINER,      // rotate and build, for a building being placed
    BULLDOZER_TOOLS_CONTAINER,       // the five bulldozers
    CONTEXTUAL_BULLDOZER,            // swaps the construction tool for its bulldozer
    FREE_CAMERA,                     // switches the tool's free camera on
    BUILD,                           // switches it off again
    CONTEXTUAL_TOOLS_CONTAINER,      // the contextual tools' group, hidden during a drag
    CONTEXTUAL_TOOLS,                // the contextual tools
    CANCEL_AREA,                     // drop area that cancels a drag
    AREA_LABEL,                      // size of the dragged area
    TOP_RIGHT,                       // top-right group
    INFO_BORDER,                     // the tool border along the screen's edges
    GRID_LAYER,                      // the grid drawn over the map
    SPEECH_SCREEN,                   // the speech screen beside this screen
    MONEY_CONTAINER,                 // the money display
    QUEST_WARNING,                   // the quest icon
};

// The template's name of the region ("MainMargin").
std::string_view region_name(ScreenRegion region);

}  // namespace zoo

namespace engine {
template <>
struct EnumCount<zoo::ScreenRegion> {
    static constexpr int value = static_cast<int>(zoo::ScreenRegion::QUEST_WARNING) + 1;
};
}  // namespace engine

namespace zoo {

// Which regions of the in-game screen are shown. It starts as the screen's template leaves it; the
// regions that unfold play their animation whenever they change from shown to hidden or back.
class ScreenRegions {
  public:
    explicit ScreenRegions(engine::GameClock& clock);

    bool is_shown(ScreenRegion region) const { return shown_[index(region)]; }
    void set_shown(ScreenRegion region, bool shown);
    void show(std::initializer_list<ScreenRegion> regions);
    void hide(std::initializer_list<ScreenRegion> regions);

    // The region's unfold scale: 1 by 1 at rest and for regions that do not unfold.
    engine::Vec2 scale(ScreenRegion region) const;

  private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(engine::EnumCount<ScreenRegion>::value);
    static std::size_t index(ScreenRegion region) { return static_cast<std::size_t>(region); }

    std::array<bool, kCount> shown_{};
    std::array<std::unique_ptr<UnfoldAnimation>, kCount> unfolds_;
};

}  // namespace zoo

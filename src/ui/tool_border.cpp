/*
 * Drives the frame from three bus signals: the free camera switch and a tool selection each pick a
 * colour and show it, and dropping the tool hides it. The latest signal wins, since no earlier
 * mode is remembered.
 */
#include "ui/tool_border.h"

#include "core/color_refs.h"
#include "core/signal_bus.h"
#include "ui/tool_panel_table.h"

namespace zoo {

ToolBorder::ToolBorder(ScreenRegions& regions) : regions_(regions), color_(ColorRefs::construction_yellow) {
    regions_.set_shown(ScreenRegion::INFO_BORDER, false);
    SignalBus& bus = signal_bus();
    // Switching the free camera off shows the yellow frame rather than hiding it.
    toggle_free_camera_ = bus.toggle_free_camera.connect(
        [this](bool on) { show_with(on ? ColorRefs::neutral_white : ColorRefs::construction_yellow); });
    tool_selected_ = bus.tool_selected.connect([this](IdRefs::TOOLS tool, const std::optional<ToolData>&) {
        show_with(is_bulldozing_tool(tool) ? ColorRefs::bulldozer_red : ColorRefs::construction_yellow);
    });
    tool_deselected_ =
        bus.tool_deselected.connect([this] { regions_.set_shown(ScreenRegion::INFO_BORDER, false); });
}

void ToolBorder::show_with(engine::Color color) {
    color_ = color;
    regions_.set_shown(ScreenRegion::INFO_BORDER, true);
}

}  // namespace zoo

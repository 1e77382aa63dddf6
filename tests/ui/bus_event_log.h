/*
 * Turns signals of the global bus into lines of text, so a test can compare a whole sequence of
 * events with a list of strings. The constructor connects a handler to each signal it follows, and
 * the handlers add to one shared list that a test reads and may clear between two actions.
 */
#pragma once

#include <string>
#include <vector>

#include "core/signal_bus.h"

namespace zoo::testing {

// The screen-facing bus events in the order they were raised, written "tool_selected(PATH)" (a tool
// with an empty payload) or "tool_selected(PATH, with record)".
class BusEventLog {
  public:
    // The handlers hold the address of this log, so it has to stay in place while they are
    // connected.
    BusEventLog() {
        SignalBus& bus = signal_bus();
        add(bus.tool_selected.connect([this](IdRefs::TOOLS tool, const std::optional<ToolData>& payload) {
            // A missing payload and one that is present but empty read the same in the log.
            const bool empty = !payload || payload->empty();
            log("tool_selected(" + std::string(IdRefs::name_of(tool)) + (empty ? ")" : ", with record)"));
        }));
        add(bus.tool_deselected.connect([this] { log("tool_deselected"); }));
        add(bus.toggle_free_camera.connect(
            [this](bool on) { log(std::string("toggle_free_camera(") + (on ? "true" : "false") + ")"); }));
        add(bus.open_construction_menu.connect([this](IdRefs::CONSTRUCTION_MENUS menu) {
            log("open_construction_menu(" + std::string(IdRefs::name_of(menu)) + ")");
        }));
        add(bus.open_box.connect(
            [this](IdRefs::UI_BOXES box) { log("open_box(" + std::string(IdRefs::name_of(box)) + ")"); }));
        // The popup's data is left out of the text, so a test can compare its type only.
        add(bus.open_popup_with_data.connect([this](const std::string& type, const PopupData&) {
            log("open_popup_with_data(" + type + ")");
        }));
        add(bus.popup_goback.connect([this] { log("popup_goback"); }));
        add(bus.rotate_building.connect([this] { log("rotate_building"); }));
        add(bus.building_built.connect([this] { log("building_built"); }));
        add(bus.cancel_placement_entered.connect([this](bool entered) {
            log(std::string("cancel_placement_entered(") + (entered ? "true" : "false") + ")");
        }));
    }

    const std::vector<std::string>& events() const { return events_; }
    // The connections stay, so events raised later are logged again.
    void clear() { events_.clear(); }

  private:
    void add(engine::Connection connection) { connections_.push_back(std::move(connection)); }
    void log(std::string event) { events_.push_back(std::move(event)); }

    std::vector<std::string> events_;
    // Declared after the list of events and so destroyed before it.
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo::testing

#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "world/world_scene_fixture.h"

namespace zoo::testing {

// The world of a game scene with the tools' feedback recorded: the highlight shown on each cell, the
// tooltips and the feedback events raised.
class ToolSceneFixture : public WorldSceneFixture {
  protected:
    using HIGHLIGHT_TYPES = IdRefs::HIGHLIGHT_TYPES;
    using TOOLS = IdRefs::TOOLS;

    struct Tooltip {
        std::string text;
        std::optional<engine::Vec2> position;
        bool operator==(const Tooltip&) const = default;
        friend void PrintTo(const Tooltip& tooltip, std::ostream* out) {
            *out << '"' << tooltip.text << '"';
            if (tooltip.position) *out << " at " << tooltip.position->x << ", " << tooltip.position->y;
        }
    };

    ToolSceneFixture() {
        SignalBus& bus = signal_bus();
        connections_.push_back(
            bus.tooltip.connect([this](const std::string& text, std::optional<engine::Vec2> at) {
                tooltips.push_back({text, at});
            }));
        connections_.push_back(bus.highlight_ended.connect([this] { events.push_back("highlight_ended"); }));
        connections_.push_back(bus.building_placed.connect([this] { events.push_back("building_placed"); }));
        connections_.push_back(
            bus.highlight_feed_tyles.connect([this] { events.push_back("highlight_feed_tyles"); }));
        connections_.push_back(bus.ui_visibility.connect([this](bool shown) {
            events.push_back(shown ? "ui_visibility(true)" : "ui_visibility(false)");
        }));
    }

    // The highlight type the cell shows; none when the highlight layer holds no tile there.
    static std::optional<HIGHLIGHT_TYPES> highlight_at(engine::Cell cell) {
        const std::optional<Tile> tile =
            tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).get_cell(cell);
        if (!tile) return std::nullopt;
        for (std::size_t i = 0; i < IdRefs::member_names<HIGHLIGHT_TYPES>.size(); ++i) {
            const auto type = static_cast<HIGHLIGHT_TYPES>(i);
            if (TileMapRef::highlight_atlas(type) == tile->atlas) return type;
        }
        return std::nullopt;
    }

    // A touch that lifts where it came down.
    void tap(engine::Cell cell) {
        press(screen_of(cell));
        release(screen_of(cell));
    }

    static void add_tiles(const std::vector<engine::Cell>& cells, TileMapRef::TILES kind) {
        tile_map_ref().add_occupied_tiles(cells, kind);
    }

    // An enclosure built as the enclosure manager builds the player's.
    Enclosure& build_enclosure(engine::Cell from, engine::Cell to) {
        EnclosureRequest request;
        request.cells = rect_cells(from, to);
        request.fence = &*content_manager().fences.begin();
        enclosure_manager->build_enclosure(request);
        return *enclosure_manager->get_enclosure_by_cell(from);
    }

    std::vector<Tooltip> tooltips;
    std::vector<std::string> events;

  private:
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo::testing

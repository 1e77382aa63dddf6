/*
 * Makes, keeps and removes lakes, and tells the tile map which tiles they occupy. A drawn outline
 * is checked by create_water_body() and registered by make_lake(); a saved one passes
 * restore_water_body() first. The map water_cells_ names one holder per water cell, even where
 * lakes overlap. Removal may start at the signal bus or at a lake's removal area, but either way
 * Lake::on_removal() raises the signal that brings on_lake_removed() here to release the cells and
 * the lake.
 */
#include "world/water/water_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "services/game_manager.h"
#include "world/tile_map_ref.h"
#include "world/water/lake_outline.h"

namespace zoo {

namespace {

// The lakes not yet removed, in the order they were made.
template <typename Pointer>
std::vector<Pointer> live_lakes(const std::vector<std::unique_ptr<Lake>>& lakes) {
    // A const unique_ptr still hands out a non-const Lake*, so this one body serves both overloads
    // of lakes().
    std::vector<Pointer> live;
    for (const auto& lake : lakes) {
        if (!lake->is_removed()) live.push_back(lake.get());
    }
    return live;
}

using engine::Cell;
using engine::Vec2;

constexpr Tile kCoverageTile{0, {0, 0}};

Cell cell_of(Vec2 point) { return TileMapRef::position_to_cell(point); }

// Why a lake may not take the cell, or none.
std::optional<std::string_view> refusal_at(Cell cell, const Enclosure* enclosure) {
    // Occupancy is tested first, so a cell that fails both tests shows the occupied tooltip. The
    // enclosure test compares pointers: all cells must give the same answer as the outline's first
    // point.
    if (tile_map_ref().is_occupied_tile(cell)) return "TOOLTIP_OCCUPIED_TILE";
    if (tile_map_ref().get_enclosure_by_cell(cell) != enclosure) return "TOOLTIP_INVALID_LAKE_POSITION";
    return std::nullopt;
}

void show_tooltip(std::string_view key, Cell cell) {
    signal_bus().tooltip.emit(tr(key), TileMapRef::cell_to_position(cell));
}

// Shows the first refusal among the cells; false when there is one.
bool accepts_all(std::span<const Cell> cells, const Enclosure* enclosure) {
    for (const Cell cell : cells) {
        if (const auto refusal = refusal_at(cell, enclosure)) {
            show_tooltip(*refusal, cell);
            return false;
        }
    }
    return true;
}

std::vector<Cell> cells_of(std::span<const Vec2> points) {
    std::vector<Cell> cells;
    cells.reserve(points.size());
    for (const Vec2 point : points) cells.push_back(cell_of(point));
    return cells;
}

}  // namespace

WaterManager::WaterManager() {
    // The callback captures this, which is why the class must not be copied.
    connections_.push_back(signal_bus().remove_lake_in_cells.connect(
        [this](const std::vector<Cell>& cells) { remove_lake_in_cells(cells); }));
}

WaterManager::~WaterManager() = default;

Lake* WaterManager::create_water_body(std::span<const Vec2> points) {
    // This limit holds for loaded lakes too. It also ensures that front() has a point to read and
    // that chamfer() gets the three it needs.
    if (points.size() < kMinPoints) return nullptr;
    const bool is_checked = game_manager().game_running;
    const Enclosure* enclosure = tile_map_ref().get_enclosure_by_cell(cell_of(points.front()));
    if (is_checked) {
        // The drawn points are checked before their number, so 60 points with one on an occupied
        // tile show the occupied tooltip, not the size one.
        if (!accepts_all(cells_of(points), enclosure)) return nullptr;
        if (points.size() > kMaxPoints) {
            show_tooltip("TOOLTIP_LAKE_TOO_BIG", cell_of(points.front()));
            return nullptr;
        }
    }
    const std::vector<Vec2> outline = lake_outline::closed(lake_outline::chamfer(points));
    // The outline repeats its first point at the end, and crosses_itself() ignores that last
    // entry, so the closing edge is tested too. This refusal shows no tooltip.
    if (is_checked && lake_outline::crosses_itself(outline)) return nullptr;
    // Coverage uses the points as drawn, while the shoreline follows the chamfered outline.
    std::vector<Cell> cells = lake_outline::covered_cells(points);
    // Every cell, not only the drawn points', lies clear and in the first point's enclosure or in none.
    if (is_checked && !accepts_all(cells, enclosure)) return nullptr;
    return make_lake(points, lake_outline::shoreline(outline), std::move(cells));
}

Lake* WaterManager::restore_water_body(std::span<const Vec2> points) {
    const auto is_usable = [](Vec2 point) {
        // The finite tests come first, so a NaN from read_water_data() never reaches the position
        // check.
        return std::isfinite(point.x) && std::isfinite(point.y) && TileMapRef::is_valid_position(point);
    };
    // The upper limit is repeated here because create_water_body() skips it while the game is not
    // running: 50 points pass, 51 do not.
    if (points.size() > kMaxPoints || !std::ranges::all_of(points, is_usable)) {
        engine::log_line("a saved lake of " + std::to_string(points.size()) +
                         " points has too many points or one off the map: skipped");
        return nullptr;
    }
    return create_water_body(points);
}

Lake* WaterManager::make_lake(std::span<const Vec2> points, std::vector<Vec2> shoreline,
                              std::vector<Cell> cells) {
    // The lake gets its own copy of the cells, since the steps below still need them. It lives on
    // the heap, so the reference and the pointers kept below stay valid when lakes_ grows.
    auto& lake = *lakes_.emplace_back(std::make_unique<Lake>(std::vector<Vec2>(points.begin(), points.end()),
                                                             std::move(shoreline), cells, removal_));
    for (const Cell cell : cells) {
        tile_map_ref().layers().water_coverage.set_cell(cell, kCoverageTile);
        // A cell that already has a holder keeps it. Loaded lakes are not checked for overlap, so
        // two may cover the same cell.
        water_cells_.try_emplace(cell, &lake);
    }
    tile_map_ref().add_occupied_tiles(cells, TileMapRef::TILES::WATER);
    connections_.push_back(
        lake.lake_removed.connect([this, &lake](const std::vector<Cell>&) { on_lake_removed(lake); }));
    tile_map_ref().update_enclosures(cells);
    return &lake;
}

// Runs inside the lake's own on_removal(). Each cell the lake held passes to another live lake
// that covers it, or is freed. If lakes A and B share a cell held by A, removing A makes B the
// holder and the tile stays occupied; removing B instead changes nothing for that cell.
void WaterManager::on_lake_removed(const Lake& lake) {
    std::vector<Cell> freed;
    for (const Cell cell : lake.cells()) {
        const auto holder = water_cells_.find(cell);
        if (holder == water_cells_.end() || holder->second != &lake) continue;
        if (const Lake* other = other_lake_covering(cell, lake)) {
            holder->second = other;
        } else {
            water_cells_.erase(holder);
            freed.push_back(cell);
        }
    }
    tile_map_ref().remove_occupied_tiles(freed);
    tile_map_ref().update_enclosures(lake.cells());
    const auto owned =
        std::ranges::find_if(lakes_, [&lake](const auto& entry) { return entry.get() == &lake; });
    if (owned == lakes_.end()) return;
    // The lake is still running on_removal() and raises another signal after this returns, so it
    // must not be destroyed here. The clock takes ownership, and the erase then drops an empty
    // pointer.
    game_clock().defer_free(std::move(*owned));
    lakes_.erase(owned);
}

const Lake* WaterManager::other_lake_covering(Cell cell, const Lake& leaving) const {
    for (const auto& lake : lakes_) {
        if (lake.get() != &leaving && !lake->is_removed() && lake->covers(cell)) return lake.get();
    }
    return nullptr;
}

void WaterManager::remove_lake_in_cells(std::span<const Cell> cells) {
    // The lakes are gathered first because on_removal() leads to on_lake_removed(), which erases
    // from lakes_ and would break a loop over it. A lake is listed once, however many of the cells
    // it covers.
    std::vector<Lake*> doomed;
    for (const auto& lake : lakes_) {
        if (std::ranges::any_of(cells, [&lake](Cell cell) { return lake->covers(cell); }))
            doomed.push_back(lake.get());
    }
    for (Lake* lake : doomed) lake->on_removal();
}

void WaterManager::draw_placeholder(std::span<const Vec2> points) {
    // Fewer than three points give an empty preview, since chamfer() returns nothing for them.
    placeholder_.points = lake_outline::chamfer(points);
    placeholder_.color =
        is_valid_preview(points, placeholder_.points) ? kValidPreviewColor : kInvalidPreviewColor;
}

bool WaterManager::is_valid_preview(std::span<const Vec2> points, std::span<const Vec2> chamfered) const {
    if (points.empty()) return true;
    const TileMapRef& grid = tile_map_ref();
    // Only the newest point is compared with the first one here; create_water_body() later checks
    // each drawn point and covered cell.
    if (grid.get_enclosure_by_cell(cell_of(points.back())) !=
        grid.get_enclosure_by_cell(cell_of(points.front())))
        return false;
    const auto occupied = [&grid](Vec2 point) { return grid.is_occupied_tile(cell_of(point)); };
    if (std::ranges::any_of(points, occupied)) return false;
    // The same limit as the lake itself: more drawn points than a lake may have.
    if (points.size() > kMaxPoints) return false;
    const auto is_lake = [this](Vec2 point) { return water_cells_.contains(cell_of(point)); };
    if (std::ranges::any_of(points, is_lake)) return false;
    return !lake_outline::crosses_itself(chamfered);
}

std::vector<const Lake*> WaterManager::lakes() const { return live_lakes<const Lake*>(lakes_); }

std::vector<Lake*> WaterManager::lakes() { return live_lakes<Lake*>(lakes_); }

std::vector<SavedLake> WaterManager::saved_lakes() const {
    std::vector<SavedLake> saved;
    // Being const, this uses the const overload of lakes(), so removed lakes are left out and the
    // order of making is kept.
    for (const Lake* lake : lakes()) saved.push_back(lake->line_points());
    return saved;
}

const Lake* WaterManager::lake_at(Cell cell) const {
    const auto holder = water_cells_.find(cell);
    return holder == water_cells_.end() ? nullptr : holder->second;
}

}  // namespace zoo

/*
 * Builds an enclosure's fence from a FenceLayout, takes payment for new border cells and runs the
 * gate's door. A build clears the old gate and pieces, computes the layout, charges and then makes
 * the pieces; place_entrance can pick a gate only after that. The paid cells and the running
 * openings outlive a rebuild: the first prevent a second charge, the second still decide how a new
 * gate's door looks.
 */
#include "world/enclosures/enclosure_fence_manager.h"

#include <algorithm>
#include <iterator>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

void EnclosureFenceManager::build_enclosure_fence(const EnclosureCells& cells, const fence_resource& fence) {
    remove_enclosure_fence();
    fence_ = &fence;
    layout_ = std::make_unique<FenceLayout>(cells);
    charge_new_fence_cells();
    make_pieces();
}

void EnclosureFenceManager::make_pieces() {
    for (const FencePiece& piece : layout_->pieces())
        pieces_.push_back(std::make_unique<EnclosureFence>(piece, click_areas_));
}

// The last piece made for the gate's cell, which is the one on the gate's side.
EnclosureFence* EnclosureFenceManager::gate_piece() const {
    if (!gate_) return nullptr;
    // Cell and side must both match, because a corner cell carries one piece for each of its open
    // sides.
    const auto found = std::ranges::find_if(pieces_, [this](const auto& piece) {
        return piece->piece() == FencePiece{gate_->cell, gate_->side};
    });
    return found == pieces_.end() ? nullptr : found->get();
}

void EnclosureFenceManager::show_door() const {
    if (EnclosureFence* gate = gate_piece()) gate->show_door(is_door_open());
}

void EnclosureFenceManager::count_as_paid(std::span<const engine::Cell> cells) {
    previous_fence_cells_.insert(cells.begin(), cells.end());
}

std::vector<engine::Cell> EnclosureFenceManager::paid_cells_among(std::span<const engine::Cell> cells) const {
    std::vector<engine::Cell> paid;
    std::ranges::copy_if(cells, std::back_inserter(paid),
                         [this](engine::Cell cell) { return previous_fence_cells_.contains(cell); });
    return paid;
}

void EnclosureFenceManager::remove_enclosure_fence() {
    gate_.reset();
    pieces_.clear();
    layout_.reset();
}

void EnclosureFenceManager::charge_new_fence_cells() {
    for (const engine::Cell cell : layout_->fence_cells()) {
        // The insert both tests and records: if 6 of 10 border cells are in the set already, 4
        // segments are charged.
        if (!previous_fence_cells_.insert(cell).second) continue;
        const engine::Vec2 centre = TileMapRef::cell_to_position(cell);
        finance_manager().remove_money(fence_->segment_cost, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
        // Nothing is taken before the game runs (a loaded zoo's rebuild), so no cost is shown either.
        if (game_manager().game_running) signal_bus().money_tooltip.emit(fence_->segment_cost, false, centre);
        signal_bus().remove_lake_in_cells.emit({cell});
    }
}

std::optional<engine::Cell> EnclosureFenceManager::place_entrance(engine::Cell cell) {
    if (!layout_) return std::nullopt;
    const std::optional<FenceGate> gate = layout_->gate_at(cell);
    if (!gate) return std::nullopt;
    // gate_piece() reads gate_, so the old piece is reset before gate_ is overwritten; otherwise
    // it would stay a gate.
    if (EnclosureFence* old_gate = gate_piece()) old_gate->remove_entrance();
    gate_ = gate;
    if (EnclosureFence* new_gate = gate_piece()) {
        new_gate->make_entrance(enclosure_);
        new_gate->show_door(is_door_open());
    }
    return gate->outside;
}

void EnclosureFenceManager::remove_entrance() {
    // Both steps need gate_, so it is cleared last.
    if (gate_) tile_map_ref().remove_occupied_tiles({&gate_->cell, 1});
    if (EnclosureFence* gate = gate_piece()) gate->remove_entrance();
    gate_.reset();
}

void EnclosureFenceManager::open_door() {
    if (!gate_) return;
    // The number lets each timer's callback find its own entry. With openings at 0 s and 1 s, the
    // first entry goes at 2.5 s while the second keeps the door open until 3.5 s.
    const int opening = next_opening_++;
    door_openings_.emplace_back(
        opening, std::make_unique<engine::Timer>(game_clock(), kDoorOpenSeconds, [this, opening] {
            std::erase_if(door_openings_, [opening](const auto& entry) { return entry.first == opening; });
            show_door();
        }));
    door_openings_.back().second->start();
    show_door();
}

}  // namespace zoo

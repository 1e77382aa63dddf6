/*
 * Builds shelters, keeps them alive and takes them down, holding the tile map, the enclosure and
 * its own list in step. build_shelter runs its checks first, then stores the shelter, charges for
 * it, places it in the scene, marks its cells and tells the enclosure. Removal arrives through the
 * shelter's own signal and undoes the cells and the enclosure link before the object is handed to
 * the clock for a delayed free. Loading goes through build_shelter too, so restored shelters meet
 * the same footprint checks.
 */
#include "world/shelters/shelter_manager.h"

#include <algorithm>
#include <string>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

void refuse(const char* text, engine::Cell cell) {
    signal_bus().tooltip.emit(tr(text), TileMapRef::cell_to_position(cell));
}

}  // namespace

Shelter* ShelterManager::build_shelter(const shelter_resource* record, engine::Cell start,
                                       IdRefs::DIRECTIONS direction) {
    if (!record) return nullptr;
    // Funds are checked only while the game runs, so a balance too small for the cost does not
    // stop a shelter built outside play, such as on a load.
    if (game_manager().game_running && !finance_manager().is_amount_available(record->cost)) {
        refuse("TOOLTIP_NOT_ENOUGH_MONEY", start);
        return nullptr;
    }
    Enclosure* enclosure = tile_map_ref().get_enclosure_by_cell(start);
    if (!enclosure) return nullptr;
    std::vector<engine::Cell> footprint = Helpers::get_building_cells(record->size, start, direction);
    if (refuses_footprint(*enclosure, footprint)) return nullptr;

    // Nothing above has changed any state, so a further reason to refuse belongs before this
    // point. The footprint is passed as a copy because its cells are still needed below.
    Placed& placed = shelters_.emplace_back(Placed{
        std::make_unique<Shelter>(*record, start, direction, footprint, *enclosure, click_areas_), {}});
    // The shelter lives on the heap, so this reference and the pointers given out stay valid when
    // shelters_ grows. The reference to the Placed entry does not, and must not be kept.
    Shelter& shelter = *placed.shelter;
    placed.removed =
        shelter.shelter_removed.connect([this](Shelter& removed) { on_shelter_removed(removed); });
    finance_manager().remove_money(record->cost, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    shelter.enter_game_scene();
    // Marked only after refuses_footprint has run; marked earlier, the shelter's own cells would
    // count as taken and it would be refused.
    tile_map_ref().add_occupied_tiles(footprint, TileMapRef::TILES::SHELTER);
    enclosure->add_shelter(shelter);
    return &shelter;
}

// The first cell, in footprint order, outside the enclosure or taken is named in the refusal.
bool ShelterManager::refuses_footprint(const Enclosure& enclosure,
                                       std::span<const engine::Cell> footprint) const {
    for (const engine::Cell cell : footprint) {
        // Checked per cell because only the start cell is known to lie in this enclosure; a long
        // footprint can reach across its border.
        if (!enclosure.cells().contains(cell)) {
            refuse("TOOLTIP_NEEDS_TO_BE_INSIDE_OF_ENCLOSURE", cell);
            return true;
        }
        if (tile_map_ref().is_occupied_tile(cell)) {
            refuse("TOOLTIP_BUILDING_IN_OCCUPIED_TILE", cell);
            return true;
        }
    }
    return false;
}

void ShelterManager::on_shelter_removed(Shelter& shelter) {
    const auto owned = std::ranges::find_if(
        shelters_, [&shelter](const Placed& held) { return held.shelter.get() == &shelter; });
    // A shelter that is no longer in the list is ignored, so a repeated signal does not free its
    // cells twice.
    if (owned == shelters_.end()) return;
    tile_map_ref().remove_occupied_tiles(shelter.used_coordinates());
    if (Enclosure* enclosure = shelter.enclosure()) enclosure->remove_shelter(shelter);
    // Moved out before the erase, which would otherwise destroy the shelter while its
    // shelter_removed signal is still being emitted. The deferred free keeps it alive until that
    // call has returned.
    std::unique_ptr<Shelter> removed = std::move(owned->shelter);
    shelters_.erase(owned);
    game_clock().defer_free(std::move(removed));
}

void ShelterManager::restore_shelters(std::span<const SavedShelter> saved) {
    for (const SavedShelter& shelter : saved) {
        // Tested here only to get a log line, since build_shelter returns null without a word in
        // this case. Its other refusals show a tooltip and the loop goes on with the next shelter.
        if (!tile_map_ref().get_enclosure_by_cell(shelter.starting_tile)) {
            engine::log_line("shelterData: skipping the shelter at " +
                             std::to_string(shelter.starting_tile.x) + ", " +
                             std::to_string(shelter.starting_tile.y) + ", outside every enclosure");
            continue;
        }
        build_shelter(shelter.shelter_res, shelter.starting_tile, shelter.direction);
    }
}

std::vector<SavedShelter> ShelterManager::saved_shelters() const {
    std::vector<SavedShelter> saved;
    // Copies the record's address, not its contents, so the saved list is usable only while the
    // records exist.
    for (const Shelter* shelter : shelters())
        saved.push_back({&shelter->shelter_res(), shelter->starting_tile(), shelter->direction()});
    return saved;
}

std::vector<Shelter*> ShelterManager::shelters() const {
    std::vector<Shelter*> all;
    for (const Placed& placed : shelters_) all.push_back(placed.shelter.get());
    return all;
}

}  // namespace zoo

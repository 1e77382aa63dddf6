/*
 * Turns requests for cells into enclosures: an area that meets no enclosure becomes a new one, and
 * otherwise the enclosures met are merged with it. The create signal and a load both go through
 * build_enclosure, which settles the fence type first because make_enclosure and merge read
 * selected_fence_. The grid's enclosure tiles and the enclosures' own cells both record who stands
 * where, so building and removing update both. An enclosure marked removed stays in the list until
 * forget_removed, and the lookups skip it until then.
 */
#include "world/enclosures/enclosure_manager.h"

#include <algorithm>
#include <unordered_set>

#include "audio/audio_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/grid_directions.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

// The enclosures' cells, enclosure after enclosure, that `cells` does not list yet.
void append_cells_of(const std::vector<Enclosure*>& enclosures, std::vector<engine::Cell>& cells) {
    // Starting the set with the cells already listed keeps them first and unrepeated: (0, 0), (1,
    // 0) plus an enclosure on (1, 0), (2, 0) gives (0, 0), (1, 0), (2, 0).
    std::unordered_set<engine::Cell, engine::CellHash> listed(cells.begin(), cells.end());
    for (const Enclosure* enclosure : enclosures) {
        for (const engine::Cell cell : enclosure->cells().ordered()) {
            if (listed.insert(cell).second) cells.push_back(cell);
        }
    }
}

}  // namespace

EnclosureManager::EnclosureManager() {
    tile_map_ref().set_enclosure_manager(this);
    connections_.push_back(signal_bus().create_enclosure.connect(
        [this](const std::vector<engine::Cell>& cells, const fence_resource* fence,
               const std::vector<engine::Cell>& paid) {
            build_enclosure({.cells = cells, .fence = fence, .paid_fence_cells = paid});
        }));
    connections_.push_back(signal_bus().highlight_feed_tyles.connect([this] {
        std::vector<engine::Cell> feed_cells;
        for (const auto& enclosure : enclosures_) {
            if (enclosure->is_removed()) continue;
            for (const auto& feed : enclosure->feed_instances()) feed_cells.push_back(feed->cell());
        }
        tile_map_ref().apply_highlight(feed_cells, IdRefs::HIGHLIGHT_TYPES::GREEN,
                                       TileMapRef::LAYERS::HIGHLIGHT);
    }));
    connections_.push_back(signal_bus().vegetation_placed.connect([this](engine::Vec2 position) {
        if (Enclosure* enclosure = get_enclosure_by_cell(TileMapRef::position_to_cell(position)))
            enclosure->recount_at_end_of_step();
    }));
    connections_.push_back(signal_bus().path_layer_updated.connect(
        [this](const std::vector<engine::Cell>& changed) { renew_sight_cells_beside(changed); }));
}

EnclosureManager::~EnclosureManager() { tile_map_ref().forget_enclosure_manager(this); }

// Every enclosure beside a changed cell (not itself changed) chooses new places to be watched from.
void EnclosureManager::renew_sight_cells_beside(std::span<const engine::Cell> changed) {
    // The list may repeat a cell, which does no harm because get_existing_enclosures returns each
    // enclosure once. With (3, 3) and (4, 3) changed, (4, 3) is passed over as a neighbour of (3,
    // 3), while (5, 3) is kept.
    std::vector<engine::Cell> beside;
    for (const engine::Cell cell : changed) {
        for (const IdRefs::DIRECTIONS side : kGridSides) {
            const engine::Cell neighbour = neighbour_of(cell, side);
            if (std::ranges::find(changed, neighbour) == changed.end()) beside.push_back(neighbour);
        }
    }
    for (Enclosure* enclosure : get_existing_enclosures(beside)) enclosure->generate_sight_cells();
}

void EnclosureManager::build_enclosure(const EnclosureRequest& request) {
    // The choice stays in force for later requests without a fence, even when the merge below is
    // refused. Before any choice the first fence in the content serves, so the content must hold
    // one.
    if (request.fence) selected_fence_ = request.fence;
    if (!selected_fence_) selected_fence_ = &*content_manager().fences.begin();
    const std::vector<Enclosure*> touched = get_existing_enclosures_in_area(request.cells);
    if (touched.empty()) {
        Enclosure& enclosure = make_enclosure(request);
        tile_map_ref().add_enclosure_tiles(enclosure.cells().ordered());
        return;
    }
    merge(touched, request.cells);
    // merge works on pointers to enclosures that the list owns, so the absorbed ones leave it only
    // after merge has returned.
    forget_removed();
}

// Relies on build_enclosure having made selected_fence_ non-null.
Enclosure& EnclosureManager::make_enclosure(const EnclosureRequest& request) {
    Enclosure& enclosure = *enclosures_.emplace_back(std::make_unique<Enclosure>(click_areas_));
    enclosure.set_id(request.id.value_or(zoo_manager().generate_enclosure_id()));
    enclosure.set_fence_res(*selected_fence_);
    if (request.door) enclosure.set_entrance_door_cell(*request.door);
    // Must come before add_cells: a fence build charges each border cell that is not counted as
    // paid by then.
    enclosure.count_fence_as_paid(request.paid_fence_cells);
    enclosure.add_cells(request.cells);
    if (request.name) enclosure.restore_load_data(*request.name);
    if (request.in_work_queue) enclosure.add_to_work_queue();
    if (game_manager().game_running) audio_manager().play_fence_placed();
    return enclosure;
}

void EnclosureManager::merge(const std::vector<Enclosure*>& touched, std::span<const engine::Cell> cells) {
    const auto with_species = [](const Enclosure* enclosure) {
        return enclosure->enclosure_species() != nullptr;
    };
    const engine::Vec2 first_cell_centre = TileMapRef::cell_to_position(cells.front());
    // The test counts occupied enclosures, so two with the same species are refused as well.
    // Nothing has been changed at this point.
    if (std::ranges::count_if(touched, with_species) > 1) {
        signal_bus().tooltip.emit(tr("TOOLTIP_CANT_MERGE_OCCUPIED"), first_cell_centre);
        return;
    }
    const auto occupied = std::ranges::find_if(touched, with_species);
    // Without a species, the first enclosure met by the request's cells takes the rest; it need
    // not be the oldest.
    Enclosure& main = occupied != touched.end() ? **occupied : *touched.front();
    std::vector<engine::Cell> all(cells.begin(), cells.end());
    // Collected before the loop, while the absorbed enclosures still hold their cells.
    append_cells_of(touched, all);
    for (Enclosure* absorbed : touched) {
        if (absorbed == &main) continue;
        // Everything main takes over must be read before remove_cells ends the absorbed enclosure.
        // Its paid cells go along so that main's next fence build does not charge them again.
        main.count_fence_as_paid(absorbed->fence().paid_cells_among(absorbed->cells().ordered()));
        absorbed->hand_over_shelters(main);
        absorbed->hand_over_feed_and_droppings(main);
        absorbed->remove_cells({}, true);
    }
    if (game_manager().game_running) audio_manager().play_fence_placed();
    main.add_cells(all);
    tile_map_ref().add_enclosure_tiles(main.cells().ordered());
    if (main.fence_res() == selected_fence_) return;
    const animal_resource* species = main.enclosure_species();
    // Refuses only the new fence type, as the merge is already done. An equal level passes: a
    // species that needs level 2 accepts 2 and turns down 1.
    if (species && selected_fence_->fence_level < species->minimum_fence_level) {
        signal_bus().tooltip.emit(tr("TOOLTIP_LOW_LEVEL_NEW_FENCE"), first_cell_centre);
        return;
    }
    ask_for_fence_change(main);
}

// The answer comes later; an enclosure gone by then is left alone.
void EnclosureManager::ask_for_fence_change(Enclosure& enclosure) {
    // The handle is tested before use, since the enclosure may be freed before the player answers;
    // is_removed covers the time between its removal and that release.
    const engine::Handle<Enclosure> asked(&enclosure);
    // A copy of the pointer, because selected_fence_ may have changed by the time the answer
    // comes.
    const fence_resource* fence = selected_fence_;
    signal_bus().open_confirmation_popup.emit(
        [asked, fence](const ConfirmationData&) {
            if (asked && !asked->is_removed()) asked->update_fence(*fence);
        },
        tr("POPUP_CONFIRM_ENCLOSURE_FENCE_CHANGE"), ConfirmationData{{"enclosure", enclosure.id()}});
}

void EnclosureManager::restore_enclosures(std::span<const SavedEnclosure> saved) {
    for (const SavedEnclosure& enclosure : saved) {
        // The enclosure has to exist first, since the droppings and feed look it up by id. A
        // record whose id finds no enclosure is dropped without a log line.
        build_enclosure({.id = enclosure.id,
                         .cells = enclosure.cells,
                         .door = enclosure.entrance,
                         .fence = enclosure.fence,
                         .in_work_queue = enclosure.in_work_queue,
                         .name = enclosure.name});
        restore_droppings(enclosure.id, enclosure.droppings);
        for (const engine::NumberedItem& item : engine::numbered_items(enclosure.feed, "enclosure_feed"))
            restore_enclosure_feed(enclosure.id, *item.value);
    }
}

Enclosure* EnclosureManager::get_enclosure_by_id(int id) const {
    for (const auto& enclosure : enclosures_) {
        if (!enclosure->is_removed() && enclosure->id() == id) return enclosure.get();
    }
    return nullptr;
}

void EnclosureManager::restore_enclosure_feed(int enclosure_id, const engine::Json& record) {
    Enclosure* enclosure = get_enclosure_by_id(enclosure_id);
    if (!enclosure) return;
    const std::optional<engine::Cell> cell = saved_cell(record);
    if (!cell) {
        engine::log_line("enclosure_feed: no whole cell in " + engine::json_preview(record) + ", skipped");
        return;
    }
    enclosure->add_new_feed_instance(cell, &record);
}

void EnclosureManager::restore_droppings(int enclosure_id, const engine::Json& records) {
    Enclosure* enclosure = get_enclosure_by_id(enclosure_id);
    if (!enclosure) return;
    for (const engine::Json& record : records) {
        if (const std::optional<SavedDropping> dropping = saved_dropping(record))
            enclosure->restore_dropping(dropping->position, dropping->size);
    }
}

std::vector<SavedEnclosure> EnclosureManager::saved_enclosures() const {
    std::vector<SavedEnclosure> saved;
    for (const auto& enclosure : enclosures_) {
        // A removed enclosure can still be listed until forget_removed runs, and saving it would
        // bring it back on load.
        if (enclosure->is_removed()) continue;
        saved.push_back({.id = enclosure->id(),
                         .cells = enclosure->cells().ordered(),
                         .entrance = enclosure->entrance_door_cell(),
                         .fence = enclosure->fence_res(),
                         .name = enclosure->enclosure_name(),
                         .in_work_queue = enclosure->is_in_work_queue(),
                         .feed = enclosure->feed_records(),
                         .droppings = enclosure->dropping_records()});
    }
    return saved;
}

void EnclosureManager::remove_enclosure_cells(std::span<const engine::Cell> cells) {
    tile_map_ref().remove_enclosure_tiles(cells);
    // Looks at the enclosures' own cells, so the result does not depend on the grid tiles just
    // removed. Each enclosure gets the whole list, including cells it does not hold.
    for (Enclosure* enclosure : get_existing_enclosures(cells)) enclosure->remove_cells(cells);
    forget_removed();
}

void EnclosureManager::place_entrance(engine::Vec2 position) {
    engine::Cell cell = TileMapRef::position_to_cell(position);
    Enclosure* enclosure = get_enclosure_by_cell(cell);
    for (const IdRefs::DIRECTIONS side : kGridSides) {
        if (enclosure) break;
        // Measured from the position each time, not from the last cell tried, so the search stays
        // within one step. The cell that lies in the enclosure, not the one asked for, goes to
        // move_entrance.
        cell = neighbour_of(TileMapRef::position_to_cell(position), side);
        enclosure = get_enclosure_by_cell(cell);
    }
    if (enclosure) enclosure->move_entrance(cell);
}

Enclosure* EnclosureManager::get_enclosure_by_cell(engine::Cell cell) const {
    for (const auto& enclosure : enclosures_) {
        if (!enclosure->is_removed() && enclosure->cells().contains(cell)) return enclosure.get();
    }
    return nullptr;
}

std::vector<Enclosure*> EnclosureManager::get_existing_enclosures(std::span<const engine::Cell> cells) const {
    std::vector<Enclosure*> found;
    for (const auto& enclosure : enclosures_) {
        if (enclosure->is_removed()) continue;
        // Going through the enclosures rather than the cells gives each one once without a
        // duplicate check.
        if (std::ranges::any_of(cells, [&](engine::Cell cell) { return enclosure->cells().contains(cell); }))
            found.push_back(enclosure.get());
    }
    return found;
}

// Cells the grid flags that no enclosure holds are passed over.
std::vector<Enclosure*> EnclosureManager::get_existing_enclosures_in_area(
    std::span<const engine::Cell> cells) const {
    std::vector<Enclosure*> found;
    for (const engine::Cell cell : cells) {
        if (!tile_map_ref().is_enclosure_tile(cell)) continue;
        Enclosure* enclosure = get_enclosure_by_cell(cell);
        if (enclosure && std::ranges::find(found, enclosure) == found.end()) found.push_back(enclosure);
    }
    return found;
}

bool EnclosureManager::get_enclosure_overlap(std::span<const engine::Cell> cells) const {
    // Asks the grid alone, so a flagged cell counts even if no enclosure holds it.
    return std::ranges::any_of(cells,
                               [](engine::Cell cell) { return tile_map_ref().is_enclosure_tile(cell); });
}

std::vector<engine::Cell> EnclosureManager::get_all_cells_for_enclosures_in_area(
    std::span<const engine::Cell> cells) const {
    std::vector<engine::Cell> all;
    append_cells_of(get_existing_enclosures_in_area(cells), all);
    return all;
}

// The enclosures that a merge or a removal emptied go at the end of the step, when nothing is working on
// them any more.
void EnclosureManager::forget_removed() {
    for (auto& enclosure : enclosures_) {
        // Moving the pointer out leaves a null entry, so the vector keeps its size during the loop
        // and one erase afterwards clears the gaps.
        if (enclosure && enclosure->is_removed()) game_clock().defer_free(std::move(enclosure));
    }
    std::erase(enclosures_, nullptr);
}

}  // namespace zoo

/*
 * Keeps everything derived from an enclosure's cells in step with them. A change of cells runs
 * through `follow_new_shape`, which rebuilds the fence first, since the ground tiles, centre and
 * view positions are read from its layout. The gate follows at the end of the step, and the
 * habitat count and navigation areas after a short settling time. Deferred work holds a handle and
 * checks `removed_`, because the enclosure may be taken out of the zoo before it runs.
 */
#include "world/enclosures/enclosure.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/zoo_manager.h"
#include "world/scenery/scenery_objects.h"
#include "world/shelters/shelter.h"
#include "world/tile_map_ref.h"

namespace zoo {

// The two timers form a chain: when the settle timer ends it runs the count, the count starts the
// announce timer, and that one emits `enclosure_stats_updated`.
Enclosure::Enclosure(ClickDetectorAreas* click_areas)
    : enclosure_name_(tr("EMPTY_ENCLOSURE")),
      fence_(*this, click_areas),
      land_region_(engine::CellRect{}),
      water_region_(engine::CellRect{}),
      settle_timer_(game_clock(), kSettleSeconds,
                    [this] {
                        calculate_enclosure_stats();
                        update_navigation_region();
                    }),
      announce_timer_(game_clock(), kSettleSeconds, [this] { enclosure_stats_updated.emit(); }) {
    // Neither signal carries an argument that says where something changed, so each enclosure
    // answers by rebuilding its own areas.
    for (engine::Signal<>* event :
         {&signal_bus().obstacle_changed, &signal_bus().update_enclosure_land_areas})
        connections_.push_back(event->connect([this] { update_navigation_region(); }));
}

// Joining again while already queued returns early, so a zookeeper assigned in the meantime is
// kept.
void Enclosure::add_to_work_queue() {
    if (is_in_work_queue()) return;
    zoo_manager().enclosures_needing_work.push_back(this);
    assigned_zookeeper_ = nullptr;
}

void Enclosure::remove_from_work_queue() {
    if (!is_in_work_queue()) return;
    std::erase(zoo_manager().enclosures_needing_work, engine::Handle<Enclosure>(this));
    assigned_zookeeper_ = nullptr;
}

bool Enclosure::is_in_work_queue() const {
    return std::ranges::any_of(
        zoo_manager().enclosures_needing_work,
        [this](const engine::Handle<Enclosure>& queued) { return queued.get() == this; });
}

void Enclosure::unassign_zookeeper() {
    if (is_in_work_queue()) assigned_zookeeper_ = nullptr;
}

void Enclosure::calculate_enclosure_stats() {
    // Without cells the last figures stay as they are, and `count_trees` is spared a division by
    // zero.
    if (cells_.empty()) return;
    terrain_coverage_ = tile_map_ref().get_terrain_coverage(cells_.ordered());
    water_availability_ = tile_map_ref().get_water_availability(cells_.ordered());
    count_trees();
    announce_timer_.start();
}

// Counts from scratch. A tree with two biomes adds one to `tree_count` but one to each biome, so
// the biome counts can sum to more than the trees. Weights of 0.5 and 1.0 in an enclosure of six
// cells give a coverage of 0.25.
void Enclosure::count_trees() {
    enclosure_trees_ = {};
    double weight = 0.0;
    for (const engine::Cell cell : cells_.ordered()) {
        for (const engine::Handle<engine::Object>& standing : tile_map_ref().get_trees(cell)) {
            const auto* tree = dynamic_cast<const SceneryTree*>(standing.get());
            if (!tree) continue;
            weight += tree->vegetation_weight;
            ++enclosure_trees_.tree_count;
            ++enclosure_trees_.species[tree->tree_res.id];
            for (const IdRefs::BIOMES biome : tree->tree_res.biomes) ++enclosure_trees_.biomes[biome];
        }
    }
    vegetation_coverage_ = weight / static_cast<double>(cells_.ordered().size());
}

void Enclosure::recount_at_end_of_step() {
    const engine::Handle<Enclosure> self(this);
    game_clock().defer([self] {
        // The handle covers an enclosure that has been destroyed, the flag one that is removed but
        // still exists.
        if (self && !self->removed_) self->calculate_enclosure_stats();
    });
}

void Enclosure::update_navigation_region() {
    if (!game_manager().game_running) return;
    const engine::Handle<Enclosure> self(this);
    game_clock().defer([self] {
        if (!self || self->removed_) return;
        const EnclosureCells& cells = self->cells_;
        const engine::CellRect bounds = cells.bounds();
        if (self->land_region_.bounds() != bounds) {
            self->land_region_.reshape(bounds);
            self->water_region_.reshape(bounds);
        }
        // Collected when the deferred call runs, not when it was requested, so a shelter added or
        // changed later in the same step is still taken into account.
        std::vector<engine::Cell> closed;
        for (const Shelter* shelter : self->available_shelters_) {
            if (!shelter->is_entereable())
                std::ranges::copy(shelter->used_coordinates(), std::back_inserter(closed));
        }
        self->land_region_.rebuild([&cells, &closed](engine::Cell cell) {
            return cells.contains(cell) && !tile_map_ref().is_water_tile(cell) &&
                   std::ranges::find(closed, cell) == closed.end();
        });
        self->water_region_.rebuild([&cells](engine::Cell cell) { return cells.contains(cell); });
    });
}

// The entry is made with the centre known at this moment; `update_zoo_enclosure` finds it by this
// id and writes later values into it.
void Enclosure::set_id(int id) {
    id_ = id;
    zoo_manager().add_zoo_enclosure(id, {.node = this, .location = central_point_});
}

void Enclosure::restore_load_data(const std::string& name) {
    if (!name.empty()) enclosure_name_ = name;
}

void Enclosure::add_cells(std::span<const engine::Cell> cells) {
    cells_.add(cells);
    follow_new_shape();
    // Pollution is measured per cell, so a larger area changes it even with the same droppings.
    update_polution_level();
}

// Only the record's address is kept, so the record must outlive its use here. `place_entrance`
// rather than `move_entrance` is called, so a new fence that refuses the gate leaves none behind.
void Enclosure::update_fence(const fence_resource& fence) {
    fence_res_ = &fence;
    fence_.build_enclosure_fence(cells_, fence);
    if (entrance_door_cell_) place_entrance(*entrance_door_cell_);
}

void Enclosure::remove_cells(std::span<const engine::Cell> cells, bool remove_all) {
    if (remove_all) cells = cells_.ordered();
    // With `remove_all` the span looks into `cells_` itself, which the next call changes, so the
    // cells are copied first.
    const std::vector<engine::Cell> dropped(cells.begin(), cells.end());
    cells_.remove(dropped);
    // Done before the test for an empty enclosure, so shelters on the dropped cells go even when
    // the whole enclosure does.
    remove_shelters_on(dropped);
    if (cells_.empty()) {
        remove_enclosure();
        return;
    }
    clear_feed_off_cells();
    // The split comes before the hand-overs, because they look for the enclosure that now holds a
    // shelter's cell, and that one is requested here. The new shape is followed only once `cells_`
    // holds just the part that stays.
    split_if_apart();
    hand_over_split_off_shelters();
    hand_over_split_off_feed();
    follow_new_shape();
    move_animals_onto_cells();
    enclosure_area_changed.emit();
    reposition_droppings();
}

void Enclosure::remove_enclosure() {
    if (removed_) return;
    store_every_animal();
    // From here on, deferred recounts, navigation rebuilds and gate placements still waiting find
    // the flag set and do nothing. A second call returns at the top.
    removed_ = true;
    settle_timer_.stop();
    announce_timer_.stop();
    while (!feed_instances_.empty()) clear_feed(*feed_instances_.front());
    remove_entrance();
    fence_.remove_enclosure_fence();
    zoo_manager().remove_zoo_enclosure(id_);
    // Emitted last, so listeners find the gate, fence, feed and registry entry already gone.
    enclosure_removed.emit();
}

// The fence is built again (charging what it newly fences), the gate goes back at the end of the step.
void Enclosure::follow_new_shape() {
    // Must come first: the painting, the centre and the sight cells below all read the layout this
    // build produces.
    if (fence_res_) fence_.build_enclosure_fence(cells_, *fence_res_);
    paint_enclosure_tiles();
    const engine::Handle<Enclosure> self(this);
    game_clock().defer([self] {
        if (self && !self->removed_) self->place_entrance_at_end_of_step();
    });
    update_central_point();
    generate_sight_cells();
    settle_timer_.start();
}

// The layer is cleared first so that dropped cells leave no tile behind. Without a fence layout
// each cell gets the middle piece.
void Enclosure::paint_enclosure_tiles() {
    enclosure_tiles_.clear();
    const FenceLayout* layout = fence_.layout();
    for (const engine::Cell cell : cells_.ordered()) {
        const engine::Cell piece = layout ? layout->ground_piece(cell) : FenceLayout::kMiddlePiece;
        enclosure_tiles_.set_cell(cell, {kEnclosureTileSource, piece});
    }
}

// The first part stays here and each other part is announced, so three parts emit the signal
// twice. The paid cells are asked for while the fence still has its old shape and travel with the
// signal, so that the new enclosure can count them as paid.
void Enclosure::split_if_apart() {
    std::vector<std::vector<engine::Cell>> parts = cells_.connected_parts();
    if (parts.size() < 2) return;
    engine::log_line("no continuity detected");
    cells_ = EnclosureCells();
    cells_.add(parts.front());
    for (std::size_t part = 1; part < parts.size(); ++part) {
        engine::log_line("create sibling");
        signal_bus().create_enclosure.emit(parts[part], fence_res_, fence_.paid_cells_among(parts[part]));
    }
}

void Enclosure::add_shelter(Shelter& shelter) {
    available_shelters_.push_back(&shelter);
    shelter.set_enclosure(this);
    highest_shelter_level_ = std::max(highest_shelter_level_, shelter.shelter_level());
    enclosure_stats_updated.emit();
}

void Enclosure::remove_shelter(Shelter& shelter) {
    std::erase(available_shelters_, &shelter);
    // A maximum cannot be taken back, so it is found again from the shelters left: removing the 3
    // from levels 3, 2 and 2 gives 2, and removing the last shelter gives 0.
    highest_shelter_level_ = 0;
    for (const Shelter* left : available_shelters_)
        highest_shelter_level_ = std::max(highest_shelter_level_, left->shelter_level());
    enclosure_stats_updated.emit();
}

void Enclosure::hand_over_shelters(Enclosure& next) {
    // Loops over a copy because each move erases from `available_shelters_`.
    for (Shelter* shelter : std::vector<Shelter*>(available_shelters_)) move_shelter(*shelter, next);
}

// `remove_shelter` leaves the shelter's own link alone; `add_shelter` then points it at `next`.
// Both enclosures announce new statistics.
void Enclosure::move_shelter(Shelter& shelter, Enclosure& next) {
    remove_shelter(shelter);
    next.add_shelter(shelter);
}

// Each shelter standing on a dropped cell is taken away once.
void Enclosure::remove_shelters_on(std::span<const engine::Cell> cells) {
    for (Shelter* shelter : std::vector<Shelter*>(available_shelters_)) {
        if (shelter->covers_any(cells)) shelter->remove_building();
    }
}

// After a split, a shelter on a part that left goes with the enclosure made from that part.
void Enclosure::hand_over_split_off_shelters() {
    for (Shelter* shelter : std::vector<Shelter*>(available_shelters_)) {
        // The starting tile alone decides where a shelter belongs, even when it covers several
        // cells. If no enclosure holds that tile, the building is removed.
        if (cells_.contains(shelter->starting_tile())) continue;
        if (Enclosure* holder = tile_map_ref().get_enclosure_by_cell(shelter->starting_tile())) {
            move_shelter(*shelter, *holder);
        } else {
            shelter->remove_building();
        }
    }
}

// A refused gate clears `entrance_door_cell_`, so no other place is tried in this step; the next
// change of shape then searches the border.
void Enclosure::place_entrance_at_end_of_step() {
    if (entrance_door_cell_) {
        place_entrance(*entrance_door_cell_);
    } else {
        generate_random_entrance();
    }
}

bool Enclosure::place_entrance(engine::Cell cell) {
    if (move_entrance(cell)) return true;
    remove_entrance();
    return false;
}

bool Enclosure::move_entrance(engine::Cell cell) {
    // Copied before the fence is asked, because the old cell is needed afterwards to free it.
    const std::optional<engine::Cell> old_door = entrance_door_cell_;
    const std::optional<engine::Cell> outside = fence_.place_entrance(cell);
    if (!outside) {
        update_zoo_enclosure();
        return false;
    }
    // Read back from the fence, which may have taken a neighbour. With the old gate on (4, 2) and
    // a request for (7, 2) that lands on (8, 2), (4, 2) is freed and (8, 2) marked. If the gate
    // lands where it stood, nothing is freed.
    const engine::Cell door = fence_.entrance_node()->cell;
    if (old_door && *old_door != door) tile_map_ref().remove_occupied_tiles({&*old_door, 1});
    tile_map_ref().add_occupied_tiles({&door, 1}, TileMapRef::TILES::ENCLOSURE_ENTRANCE);
    entrance_cell_ = outside;
    entrance_door_cell_ = door;
    signal_bus().tooltip.emit(tr("TOOLTIP_ENCLOSURE_ENTRANCE_PLACED"), TileMapRef::cell_to_position(door));
    entrance_changed.emit();
    update_zoo_enclosure();
    return true;
}

// The door's cell is freed even when a rebuilt fence no longer had the gate.
void Enclosure::remove_entrance() {
    if (entrance_door_cell_) tile_map_ref().remove_occupied_tiles({&*entrance_door_cell_, 1});
    entrance_cell_.reset();
    entrance_door_cell_.reset();
    fence_.remove_entrance();
    update_zoo_enclosure();
}

// Nothing is drawn by chance here: the border is tried in order and the search stops at the first
// success. Using `move_entrance` means that a refusal just leads to the next cell. If none takes
// the gate, the enclosure stays without one.
void Enclosure::generate_random_entrance() {
    if (!fence_.layout()) return;
    const std::vector<engine::Cell> border = fence_.layout()->fence_cells();
    for (const engine::Cell cell : border) {
        if (Helpers::get_adjacent_cells_with_paths({&cell, 1}).empty()) continue;
        if (move_entrance(cell)) return;
    }
}

void Enclosure::generate_sight_cells() {
    adjacent_path_cells_ = fence_.layout()
                               ? Helpers::get_adjacent_cells_with_paths(fence_.layout()->fence_cells())
                               : std::vector<engine::Cell>{};
    std::vector<engine::Cell> chosen = adjacent_path_cells_;
    if (chosen.size() > kMostViewPositions) {
        chosen.clear();
        // Repeated draws are thrown away, so eight path cells give five different ones, while
        // three would all be used without drawing. The loop ends only if the list holds at least
        // `kMostViewPositions` different cells. `adjacent_path_cells_` itself keeps the full list.
        while (chosen.size() < kMostViewPositions) {
            const engine::Cell drawn = adjacent_path_cells_[rng().below(adjacent_path_cells_.size())];
            if (std::ranges::find(chosen, drawn) == chosen.end()) chosen.push_back(drawn);
        }
    }
    view_positions_.clear();
    for (const engine::Cell cell : chosen) view_positions_.push_back(TileMapRef::cell_to_position(cell));
}

// The average of the border's entries (a cell once for each open side), cut toward zero to a cell.
void Enclosure::update_central_point() {
    // Without a border the previous centre stays, and the division below never meets a count of
    // zero.
    if (!fence_.layout() || fence_.layout()->fence_cells().empty()) return;
    const std::vector<engine::Cell>& border = fence_.layout()->fence_cells();
    double x = 0.0;
    double y = 0.0;
    for (const engine::Cell cell : border) {
        x += cell.x;
        y += cell.y;
    }
    const auto count = static_cast<double>(border.size());
    // Four entries whose x values sum to 10 give 2.5, cut to 2; a sum of -10 gives -2, not -3 as
    // rounding down would.
    central_point_ = TileMapRef::cell_to_position(
        {static_cast<int>(std::trunc(x / count)), static_cast<int>(std::trunc(y / count))});
}

// Changes a copy of the entry and writes it back, so fields not set here keep their values. An id
// missing from the registry is ignored, which lets gate changes run before registration.
void Enclosure::update_zoo_enclosure() const {
    ZooManager& zoo = zoo_manager();
    const auto entry = zoo.zoo_enclosures().find(id_);
    if (entry == zoo.zoo_enclosures().end()) return;
    ZooEnclosureEntry updated = entry->second;
    updated.location = central_point_;
    updated.entrance_cell = entrance_cell_;
    updated.species = enclosure_species_;
    zoo.update_zoo_enclosure(id_, updated);
}

}  // namespace zoo

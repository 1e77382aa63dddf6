/*
 * Creates, restores and removes the scenery of the game scene. After the checks of its kind, a
 * placement goes through add, which assigns the id and takes ownership; trees and plants continue
 * through enter_world and settle a moment later. Passing an id marks an object as restored, which
 * spares it the charge. Removals end in destroy, which drops the object from objects_ and defers
 * its freeing. The per-cell lists and the grid's tree lists hold plain pointers to the owned
 * objects, so they must be cleared of an object before it goes.
 */
#include "world/scenery/scenery_manager.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "core/content/records/expedition_resource.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/effects.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"
#include "world/tools/bulldozer.h"

namespace zoo {

using engine::Cell;
using engine::Vec2;
using IdRefs::SCENERY_TYPES;

namespace {

// Each axis is drawn on its own, so points fill a rectangle: a half size of {32, 16} reaches 32 to
// either side in x and 16 in y.
Vec2 spread(Vec2 centre, Vec2 half) {
    return {centre.x + rng().randf_range(-half.x, half.x), centre.y + rng().randf_range(-half.y, half.y)};
}

// Needs a list with at least one record; generate_random_map checks both of its lists before the
// first call.
template <typename Record>
const Record* pick(const std::vector<const Record*>& records) {
    return records[rng().below(records.size())];
}

// A cell that lies in no enclosure gives null, and there is nothing to update.
void update_enclosure_of(Cell cell) {
    if (Enclosure* enclosure = tile_map_ref().get_enclosure_by_cell(cell)) {
        enclosure->update_navigation_region();
        enclosure->recount_at_end_of_step();
    }
}

}  // namespace

std::uint64_t SceneryManager::next_version() {
    // One counter serves all managers, so a version remembered from an earlier manager cannot
    // match a later one. The first number given out is 1, which leaves 0 free to mean that no
    // version was seen yet.
    static std::uint64_t versions = 0;
    return ++versions;
}

// The per-cell lists are built before the signal is connected, since its handler looks into them.
// There is one list for each cell of the square, and the outer vector is never resized.
SceneryManager::SceneryManager()
    : growing_by_cell_(TileMapRef::kSquare.area()),
      new_occupied_tile_(
          tile_map_ref().new_occupied_tile.connect([this](Cell cell) { on_new_occupied_tile(cell); })) {}

SceneryManager::~SceneryManager() {
    // The grid keeps pointers to the trees, so they are taken out while the trees still exist;
    // objects_ is destroyed only after this body.
    for (const SceneryTree* tree : objects_of<SceneryTree>()) tile_map_ref().erase_tree(tree->tile, tree);
}

void SceneryManager::set_removal_world(const RemovalWorld& world) { removal_ = world; }

// Trees and plants stand on free cells and on lakes, never on paths or outside the grid.
bool SceneryManager::accepts_growing(Cell cell) {
    const TileMapRef& grid = tile_map_ref();
    // A lake cell passes even when it counts as occupied; any other occupied cell is refused.
    return !grid.is_path_tile(cell) && (!grid.is_occupied_tile(cell) || grid.is_water_tile(cell));
}

// Shows the tooltip as a side effect, so call it only for a purchase that is really being
// attempted.
bool SceneryManager::can_pay(double cost) {
    if (finance_manager().is_amount_available(cost)) return true;
    signal_bus().tooltip.emit(tr("TOOLTIP_NOT_ENOUGH_MONEY"), std::nullopt);
    return false;
}

void SceneryManager::charge(double cost, Vec2 position) {
    finance_manager().remove_money(cost, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    // The money is taken either way; only the floating amount depends on the game running.
    if (game_manager().game_running) signal_bus().money_tooltip.emit(cost, false, position);
}

void SceneryManager::place_tree(Vec2 press_start_pos, const tree_resource* tree_res, std::optional<int> id,
                                std::optional<int> atlas_y) {
    if (!tree_res) return;
    const Cell cell = TileMapRef::position_to_cell(press_start_pos);
    if (!accepts_growing(cell)) return;
    audio_manager().play_tree_placed();
    int row = atlas_y.value_or(0);
    // A new tree ignores `atlas_y` and draws its row from the record. Unlike the other kinds, it
    // is charged without asking can_pay first.
    if (!id) {
        charge(tree_res->cost, press_start_pos);
        // The draw may give null, in which case the tree takes row 0.
        const int* drawn = rng().pick(tree_res->possible_y);
        row = drawn ? *drawn : 0;
    }
    auto& tree =
        static_cast<SceneryTree&>(add(std::make_unique<SceneryTree>(*tree_res, press_start_pos, row), id));
    tile_map_ref().add_tree(cell, &tree);
    enter_world(tree, kTreeLayer);
}

void SceneryManager::place_vegetation(Vec2 press_start_pos, const vegetation_resource* vegetation_res,
                                      std::optional<int> id, std::optional<int> random_y) {
    if (!vegetation_res) return;
    if (!accepts_growing(TileMapRef::position_to_cell(press_start_pos))) return;
    // A restored plant without a row gets 0 here, but on_load_scenery draws a random one
    // beforehand, so this fallback serves other callers.
    const int row = id ? random_y.value_or(0) : rng().randi_range(0, kPlantRows - 1);
    audio_manager().play_vegetation_placed();
    if (!id) {
        if (!can_pay(vegetation_res->cost)) return;
        charge(vegetation_res->cost, press_start_pos);
    }
    enter_world(add(std::make_unique<SceneryVegetation>(*vegetation_res, press_start_pos, row), id),
                kPlantLayer);
}

void SceneryManager::place_decoration(Vec2 press_start_pos, const decoration_resource* decoration_res,
                                      DIRECTIONS direction, std::optional<int> id) {
    if (!decoration_res) return;
    const Cell cell = TileMapRef::position_to_cell(press_start_pos);
    // Applies to restored decorations too, so of two saved on the same cell only the first is
    // placed.
    if (tile_map_ref().is_occupied_tile(cell)) return;
    if (!id) {
        if (!can_pay(decoration_res->cost)) return;
        charge(decoration_res->cost, press_start_pos);
    }
    SceneryObject& decoration =
        add(std::make_unique<SceneryDecoration>(*decoration_res, cell, direction), id);
    const Cell cells[] = {cell};
    // Marks the cell so that the test above refuses a second decoration until on_removal frees it.
    tile_map_ref().add_occupied_tiles(cells, TileMapRef::TILES::DECORATION);
    decoration.add_removal_area(removal_, kDecorationLayer, RemovalArea::REACTS_TO::ANY_AREA,
                                [this, &decoration] { on_removal(decoration); });
}

// Tests no cell and occupies none, so rocks may stand on anything and overlap each other.
void SceneryManager::place_rock(Vec2 press_start_pos, const rock_resource* rock_res, std::optional<int> id) {
    if (!rock_res) return;
    if (!id) {
        if (!can_pay(rock_res->cost)) return;
        charge(rock_res->cost, press_start_pos);
    }
    SceneryObject& rock = add(std::make_unique<RockDecoration>(*rock_res, press_start_pos), id);
    rock.add_removal_area(removal_, kRockLayer, RemovalArea::REACTS_TO::ANY_AREA,
                          [this, &rock] { on_removal(rock); });
}

void SceneryManager::on_load_scenery(SCENERY_TYPES scenery_type, const ContentRecord* res,
                                     const SceneryLoadData& data) {
    if (!res) return;
    // The saved block carries no ids, so each object gets a fresh one. Handing it on is also what
    // makes the place methods treat the object as restored.
    const int id = zoo_manager().generate_scenery_id();
    switch (scenery_type) {
        case SCENERY_TYPES::TREE:
            // A record of another class casts to null, and the place method then returns without
            // placing anything.
            place_tree(data.position, dynamic_cast<const tree_resource*>(res), id, data.atlas_y.value_or(0));
            return;
        case SCENERY_TYPES::VEGETATION:
            place_vegetation(data.position, dynamic_cast<const vegetation_resource*>(res), id,
                             data.random_y ? *data.random_y : rng().randi_range(0, kPlantRows - 1));
            return;
        case SCENERY_TYPES::DECORATION:
            place_decoration(data.position, dynamic_cast<const decoration_resource*>(res),
                             data.direction.value_or(DIRECTIONS::S), id);
            return;
        case SCENERY_TYPES::ROCK:
            place_rock(data.position, dynamic_cast<const rock_resource*>(res), id);
            return;
    }
}

void SceneryManager::generate_random_map(const expedition_resource& expedition) {
    if (expedition.starting_vegetation.empty() || expedition.starting_trees.empty()) {
        engine::log_line("SCENERY - the starting region lists no plants or no trees, nothing is scattered");
        return;
    }
    // This counts attempts, not plants: positions on paths or other refused cells are passed over,
    // so fewer may stand in the end. No id is given, so each takes the branch for new objects.
    for (int i = 0; i < kScatterPlants; ++i) {
        const int x = rng().randi_range(-kScatterPlantRange, kScatterPlantRange);
        const int y = rng().randi_range(-kScatterPlantRange, kScatterPlantRange);
        const Vec2 position = spread(TileMapRef::cell_to_position({x, y}), kScatterPlantSpread);
        place_vegetation(position, pick(expedition.starting_vegetation));
    }
    for (int i = 0; i < kScatterClusters; ++i) {
        const int x = rng().randi_range(-kScatterClusterRange, kScatterClusterRange);
        const int y = rng().randi_range(-kScatterClusterRange, kScatterClusterRange);
        const Vec2 centre = TileMapRef::cell_to_position({x, y});
        // With 2 to 10 trees each, the 25 clusters make between 50 and 250 attempts.
        const int count = rng().randi_range(kClusterLeastTrees, kClusterMostTrees);
        for (int tree = 0; tree < count; ++tree) {
            const Vec2 position = spread(centre, kClusterSpread);
            place_tree(position, pick(expedition.starting_trees));
        }
    }
}

std::vector<SavedScenery> SceneryManager::saved_scenery() const {
    std::vector<SavedScenery> saved;
    saved.reserve(objects_.size());
    for (const auto& object : objects_) saved.push_back(object->saved());
    return saved;
}

SceneryObject& SceneryManager::add(std::unique_ptr<SceneryObject> object, std::optional<int> id) {
    object->id = id ? *id : zoo_manager().generate_scenery_id();
    // Refers to the heap object, not to the slot in objects_, so it stays valid as the vector
    // grows; callers and their callbacks hold on to it.
    SceneryObject& added = *object;
    objects_.push_back(std::move(object));
    version_ = next_version();
    effects().wobble(added, [&added](Vec2 scale) { added.scale = scale; });
    return added;
}

// The object answers sweeps and new occupants at once; its enclosure and `vegetation_placed` hear of it
// once it has settled.
void SceneryManager::enter_world(SceneryObject& entered, int layer) {
    // The cast is unchecked: only trees and plants may be passed in, as place_tree and
    // place_vegetation do.
    auto& object = static_cast<GrowingObject&>(entered);
    growing_on(object.tile).push_back(&object);
    object.removal_handler =
        object.object_removed.connect([this](GrowingObject& removed) { on_object_removed(removed); });
    object.add_removal_area(removal_, layer, RemovalArea::REACTS_TO::BULLDOZER, [&object] {
        // Sweeps leave trees and plants alone while the game is not running.
        if (!game_manager().game_running) return;
        if (object.type == SCENERY_TYPES::TREE) effects().smoke(object.cached_position);
        object.remove();
    });
    game_clock().wait_for(kSettleSeconds, &object, [this, &object] { settle(object); });
}

void SceneryManager::settle(GrowingObject& object) {
    // The object may have been removed during the wait. For a tree, on_object_removed has then
    // already updated the enclosure.
    if (object.is_removed()) return;
    if (object.type == SCENERY_TYPES::TREE) update_enclosure_of(object.tile);
    if (object.type == SCENERY_TYPES::VEGETATION)
        effects().wobble(object, [&object](Vec2 scale) { object.scale = scale; });
    signal_bus().vegetation_placed.emit(object.cached_position);
}

void SceneryManager::on_new_occupied_tile(Cell cell) {
    // The grid test must come before growing_on, which indexes by cell. While the game is not
    // running, as during a restore, newly occupied cells do not clear what grows there.
    if (!TileMapRef::is_in_grid(cell) || !game_manager().game_running) return;
    // A copy, because removing an object leads to on_object_removed, which erases it from the very
    // list being walked.
    const std::vector<GrowingObject*> standing = growing_on(cell);
    for (GrowingObject* object : standing) object->remove();
}

void SceneryManager::on_object_removed(GrowingObject& object) {
    std::erase(growing_on(object.tile), &object);
    if (const auto* tree = dynamic_cast<const SceneryTree*>(&object)) {
        // The tree leaves the grid's list before the enclosure is told, so that a recount does not
        // find it there.
        tile_map_ref().erase_tree(tree->tile, tree);
        update_enclosure_of(tree->tile);
        // Half the price comes back: a tree that cost 50 returns 25. Plants get no refund. The
        // record is read through the tree, so this stays ahead of destroy.
        finance_manager().add_money(tree->tree_res.cost / 2.0,
                                    IdRefs::PAYMENT_ADD_TYPES::CONSTRUCTION_REFUND);
    }
    destroy(object);
}

// Serves decorations and rocks, without a refund; only a decoration has a cell to free.
void SceneryManager::on_removal(SceneryObject& object) {
    if (const auto* decoration = dynamic_cast<const SceneryDecoration*>(&object)) {
        const Cell cells[] = {decoration->cell};
        tile_map_ref().remove_occupied_tiles(cells);
    }
    // The object lives on until its deferred freeing, so its area is taken away now to keep later
    // sweeps from hitting it.
    object.remove_removal_area();
    destroy(object);
}

// Destroyed at the end of the step, out of the save's gathering from now on.
void SceneryManager::destroy(const SceneryObject& object) {
    const auto found =
        std::ranges::find_if(objects_, [&object](const auto& owned) { return owned.get() == &object; });
    // An object that was already destroyed is no longer owned here, so a second call changes
    // nothing, not even the version.
    if (found == objects_.end()) return;
    // Freeing is deferred because the call usually comes from a callback belonging to this object,
    // which must outlive it. The emptied slot is then erased, and the others keep their order.
    game_clock().defer_free(std::move(*found));
    objects_.erase(found);
    version_ = next_version();
}

// Makes no range check of its own: pass only cells of the square.
std::vector<GrowingObject*>& SceneryManager::growing_on(Cell cell) {
    return growing_by_cell_[TileMapRef::kSquare.index_of(cell)];
}

}  // namespace zoo

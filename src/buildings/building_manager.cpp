/*
 * Places buildings in the zoo, owns them while they stand, and takes them away again.
 * build_building() serves both the player and a loaded save: saved data turns off the price and
 * the refusal of a taken footprint, and supplies the id. A new building gets its fields first, is
 * then registered with the zoo manager and started, and last has its cells marked. Removal takes
 * back the registration and the marks, refunds half the price and leaves the object to be freed
 * later.
 */
#include "buildings/building_manager.h"

#include "buildings/staff_station.h"

#include <algorithm>
#include <ranges>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "services/zoo_manager.h"
#include "world/paths/path_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;
using IdRefs::BUILDING_TYPES;
using TILES = TileMapRef::TILES;

// make_building() creates a StaffStation for exactly these types, and register_building() counts
// on that for its cast.
bool is_staff_station(BUILDING_TYPES type) {
    return type == BUILDING_TYPES::ZOOKEEPER_STATION || type == BUILDING_TYPES::SOCIAL_MEDIA_BUILDING;
}

// Only these shops carry their products and statistics in the save.
bool saves_shop_data(const Building& building) {
    const BUILDING_TYPES type = building.building_res->building_type;
    return building.is_shop && type != BUILDING_TYPES::TOILET && !is_staff_station(type);
}

// An empty footprint counts as free.
bool is_footprint_free(const std::vector<Cell>& cells) {
    return std::ranges::none_of(cells, [](Cell cell) { return tile_map_ref().is_occupied_tile(cell); });
}

}  // namespace

BuildingManager::BuildingManager(PathManager& paths) : paths_(paths) {}

BuildingManager::~BuildingManager() = default;

Building* BuildingManager::build_building(const building_resource* building_res, Cell start,
                                          IdRefs::DIRECTIONS direction,
                                          std::optional<BuildingLoadData> saved) {
    // Each return of null comes before money, map or lists are touched, so a refused placement
    // needs no undoing.
    if (!building_res) return nullptr;
    std::vector<Cell> footprint = Helpers::get_building_cells(building_res->size, start, direction);
    // The footprint is tested before the money, so a player who can't afford a blocked spot gets
    // no tooltip about money.
    if (!is_footprint_free(footprint)) {
        // A saved building is not lost to a cell that a damaged or older save gave to something else.
        if (!saved) return nullptr;
        engine::log_line("Building " + building_res->path + " restored at " + TileMapRef::cell_text(start) +
                         " on a taken footprint");
    }
    if (!saved && !finance_manager().is_amount_available(building_res->building_cost)) {
        signal_bus().tooltip.emit(tr("TOOLTIP_NOT_ENOUGH_MONEY"), std::nullopt);
        return nullptr;
    }
    if (!saved)
        finance_manager().remove_money(building_res->building_cost,
                                       IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);

    std::unique_ptr<Building> building = make_building(*building_res, click_areas_);
    // A restored building keeps its saved id, so anything that refers to the building by id still
    // finds it.
    building->id = saved ? saved->id : zoo_manager().generate_building_id();
    building->start_tile = engine::Vec2{static_cast<double>(start.x), static_cast<double>(start.y)};
    building->direction = direction;
    building->building_res = building_res;
    building->building_res_id = building_res->id;
    building->used_coordinates = footprint;
    building->position = TileMapRef::cell_to_position(start);
    building->is_shop = building_res->is_shop;
    // This has to be in place before start(), which restores the products from it.
    if (saved) building->product_load_data = std::move(saved->shop_data);
    signal_bus().set_debug_label_text.emit(std::string(IdRefs::name_of(building_res->id)));

    // The reference is taken before the pointer moves into the list. It stays good there, because
    // a growing vector moves the pointers and not the buildings.
    Building& placed = *building;
    entries_.push_back({std::move(building), placed.building_removed.connect([this](Building& removed) {
                            on_building_removed(removed);
                        })});
    // Registration reads the id, the position and the record, so it follows the assignments above.
    register_building(placed);
    placed.start();
    paths_.build_building_path(footprint);
    // The floor leaves no path mark; the building's mark also tells what stood on the cells to go.
    tile_map_ref().add_occupied_tiles(footprint, TILES::BUILDING);
    return &placed;
}

void BuildingManager::on_building_removed(Building& building) {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.building.get() == &building; });
    // A building no longer in the list is ignored, so a repeated removal signal brings no second
    // refund.
    if (found == entries_.end()) return;
    const std::vector<Cell> footprint = building.used_coordinates;
    // The zoo's lists drop the building at once, although the object itself lives on until the
    // clock frees it.
    unregister_building(building);
    tile_map_ref().change_occupied_tiles(footprint, TILES::PATH);
    // A building that cost 125 gives back 62.5. The refund follows the record's price, so restored
    // buildings are refunded as well.
    finance_manager().add_money(building.building_res->building_cost / 2.0,
                                IdRefs::PAYMENT_ADD_TYPES::CONSTRUCTION_REFUND);
    paths_.remove_path(footprint);
    // The building may still be inside its own event: it goes at the end of the step.
    std::unique_ptr<Building> owned = std::move(found->building);
    // The building was moved out first, as erasing the entry would otherwise destroy it here. The
    // entry's connection to building_removed goes with it.
    entries_.erase(found);
    game_clock().defer_free(std::move(owned));
}

std::vector<const Building*> BuildingManager::buildings() const {
    std::vector<const Building*> all;
    for (const Entry& entry : entries_) all.push_back(entry.building.get());
    return all;
}

// The list is a copy of the pointers, so a caller can remove buildings while walking through it
// without upsetting the loop. It owns nothing, so the pointers should not be kept for later.
std::vector<Building*> BuildingManager::placed_buildings() {
    std::vector<Building*> all;
    for (Entry& entry : entries_) all.push_back(entry.building.get());
    return all;
}

std::vector<SavedBuilding> BuildingManager::saved_buildings() const {
    std::vector<SavedBuilding> saved;
    for (const Entry& entry : entries_) {
        const Building& building = *entry.building;
        // The start tile was set from a whole-numbered cell, so the casts give back the same cell.
        // Buildings that save no shop data get a null value, which the writer leaves out.
        saved.push_back(
            {.id = building.id,
             .building_res = building.building_res,
             .direction = building.direction,
             .start_tile = {static_cast<int>(building.start_tile.x), static_cast<int>(building.start_tile.y)},
             .shop_data = saves_shop_data(building) ? building.shop_data() : engine::Json()});
    }
    return saved;
}

void BuildingManager::restore_buildings(const std::vector<SavedBuilding>& saved) {
    for (const SavedBuilding& building : saved) {
        // Passing load data, even with null shop data inside, is what marks this as a restore and
        // makes it free of charge. An entry without a record is passed over, and the rest still
        // load.
        build_building(building.building_res, building.start_tile, building.direction,
                       BuildingLoadData{building.id, building.shop_data});
    }
}

std::unique_ptr<Building> BuildingManager::make_building(const building_resource& building_res,
                                                         ClickDetectorAreas* click_areas) {
    if (is_staff_station(building_res.building_type)) return std::make_unique<StaffStation>(click_areas);
    return std::make_unique<Building>(click_areas);
}

void BuildingManager::register_building(Building& building) {
    ZooManager& zoo = zoo_manager();
    const PlacedBuilding<Building> placed{&building, building.position};
    // Null for ordinary buildings. Only the two staff cases below use it, and make_building()
    // gives those types a StaffStation.
    auto* station = dynamic_cast<StaffStation*>(&building);
    switch (building.building_res->building_type) {
        case BUILDING_TYPES::EATERY:
            zoo.add_eatery(building.id, placed);
            break;
        case BUILDING_TYPES::RESTAURANT:
            zoo.add_restaurant(building.id, placed);
            break;
        case BUILDING_TYPES::TOILET:
            zoo.add_toilet(building.id, placed);
            break;
        case BUILDING_TYPES::ZOOKEEPER_STATION:
            zoo.add_zookeeper_station(building.id, {station, building.position});
            break;
        case BUILDING_TYPES::SOCIAL_MEDIA_BUILDING:
            zoo.add_social_media_station(building.id, {station, building.position});
            break;
        // These two types have no list of their own and are found only through zoo_buildings.
        case BUILDING_TYPES::SHOP:
        case BUILDING_TYPES::SOUVENIR_SHOP:
            break;
    }
    // Every type is entered here under its id, on top of any list of its own.
    zoo.zoo_buildings[building.id] = engine::Handle<engine::Object>(&building);
}

void BuildingManager::unregister_building(const Building& building) {
    ZooManager& zoo = zoo_manager();
    // The cases must mirror those of register_building(). A type that is added there and not
    // removed here would leave its entry behind after the building is gone.
    switch (building.building_res->building_type) {
        case BUILDING_TYPES::EATERY:
            zoo.remove_eatery(building.id);
            break;
        case BUILDING_TYPES::RESTAURANT:
            zoo.remove_restaurant(building.id);
            break;
        case BUILDING_TYPES::TOILET:
            zoo.remove_toilet(building.id);
            break;
        case BUILDING_TYPES::ZOOKEEPER_STATION:
            zoo.remove_zookeeper_station(building.id);
            break;
        case BUILDING_TYPES::SOCIAL_MEDIA_BUILDING:
            zoo.remove_social_media_station(building.id);
            break;
        case BUILDING_TYPES::SHOP:
        case BUILDING_TYPES::SOUVENIR_SHOP:
            break;
    }
    zoo.zoo_buildings.erase(building.id);
}

}  // namespace zoo

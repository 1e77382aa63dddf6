#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "animals/animal.h"
#include "animals/animal_feed.h"
#include "animals/animal_storage_manager.h"
#include "core/content_manager.h"
#include "core/played_scene.h"
#include "core/signal_bus.h"
#include "core/tool_data.h"
#include "engine/translator.h"
#include "world/enclosures/enclosure.h"
#include "world/enclosures/enclosure_manager.h"

namespace zoo::testing {

// One enclosure of `width` x `depth` cells north of a path, from column `west`: its ground in bands, its
// trees, a shelter, and a lake in its south-east corner.
struct HabitatPlan {
    int west = 0;
    int path_row = 0;
    int width = 10;
    int depth = 10;
    // Terrain over that many rows north of the path, each band painted over the ones before it.
    std::vector<std::pair<IdRefs::TERRAIN_TYPES, int>> bands;
    std::vector<std::pair<IdRefs::TREE_SPECIES, engine::Cell>> trees;
    const shelter_resource* shelter = nullptr;
    engine::Cell shelter_cell;
    bool lake = false;

    // The cell `column` cells east of the west fence and `rows` rows north of the path.
    engine::Cell at(int column, int rows) const { return {west + column, path_row - rows}; }
    engine::Cell north_west() const { return at(0, depth); }
    engine::Cell south_east() const { return at(width - 1, 1); }
    engine::Cell feed_cell() const { return at(2, 3); }
};

// Watches the animals' early stages: each birth, each egg hatching at the third monthly step after it
// was laid, and each young growing up at its species' age.
class LifeStages {
  public:
    int births() const { return births_; }
    int albino_births() const { return albino_births_; }
    int eggs_hatched() const { return eggs_hatched_; }
    int grown_up() const { return grown_up_; }

    // After each step, with the month turns so far.
    void note(const Animal& animal, int months) {
        const auto [entry, is_new] =
            seen_.try_emplace(animal.id, Stage{months, animal.is_egg, animal.is_infant});
        if (is_new && animal.source == IdRefs::ANIMAL_SOURCES::BORN_IN_ZOO) {
            ++births_;
            if (animal.is_albino) ++albino_births_;
        }
        Stage& stage = entry->second;
        if (stage.egg && !animal.is_egg) {
            ++eggs_hatched_;
            EXPECT_EQ(months - stage.laid_in_month, Animal::kMonthsAsEgg) << animal.animal_name;
        }
        if (stage.infant && !animal.is_infant) {
            ++grown_up_;
            EXPECT_EQ(animal.months_of_life, animal.animal_res().months_to_adulthood) << animal.animal_name;
        }
        stage.egg = animal.is_egg;
        stage.infant = animal.is_infant;
    }

  private:
    struct Stage {
        int laid_in_month = 0;
        bool egg = false;
        bool infant = false;
    };
    std::map<int, Stage> seen_;
    int births_ = 0;
    int albino_births_ = 0;
    int eggs_hatched_ = 0;
    int grown_up_ = 0;
};

// The whole game scene played by touch, where the player builds enclosures with the tools, stocks them
// from the storage, and plays as the zookeeper.
class HabitatScene : public PlayedScene {
  protected:
    using SPECIES = IdRefs::ANIMAL_SPECIES;
    using TERRAIN = IdRefs::TERRAIN_TYPES;
    using TOOLS = IdRefs::TOOLS;

    static constexpr int kHabitatDepth = 10;
    // A planned shelter (at most four cells a side) and lake take the east side's columns.
    static constexpr int kEastSideColumns = 6;
    static constexpr int kLeastWidth = 8;
    // What a planned habitat grants beyond a species' least share of a terrain and of vegetation.
    static constexpr int kExtraBandRows = 1;
    static constexpr double kExtraVegetation = 0.02;

    Main& main() { return scene_->main; }
    Enclosure& enclosure_of(const HabitatPlan& plan) {
        return *main().enclosure_manager.get_enclosure_by_cell(plan.north_west());
    }

    // A habitat where `herd` animals of the species are fully content: room for them all, its preferred
    // ground, its favourite trees as thick as it likes them, and water and a shelter where it needs them.
    static HabitatPlan habitat_for(const animal_resource& species, engine::Cell south_west, int herd) {
        HabitatPlan plan{.west = south_west.x, .path_row = south_west.y, .depth = kHabitatDepth};
        const int cells = species.minimum_habitat_size + herd * species.minimum_cells_per_animal;
        plan.width = std::max(kLeastWidth, (cells + kHabitatDepth - 1) / kHabitatDepth);
        plan.lake = species.needs_water;
        plan.bands = terrain_bands(species);
        if (species.needs_shelter) {
            plan.shelter = smallest_shelter_of_level(species.minimum_shelter_level);
            plan.shelter_cell = plan.at(plan.width - 2, 6);  // its cells run west and north from here
        }
        const tree_resource& tree = content_manager().trees.at(species.favorite_tree);
        const double wanted = species.minimum_vegetation_coverage + kExtraVegetation;
        const int count = std::max(
            1, static_cast<int>(std::ceil(wanted * plan.width * plan.depth / tree.vegetation_weight)));
        for (const engine::Cell cell : tree_cells(plan)) {
            if (static_cast<int>(plan.trees.size()) == count) break;
            plan.trees.emplace_back(species.favorite_tree, cell);
        }
        return plan;
    }

    // Bulldozes the scenery, lays the path, fences the rectangle, paints the bands, plants the trees,
    // builds the shelter and traces the lake.
    void build_habitat(const HabitatPlan& plan) {
        const engine::Cell north_west = plan.north_west();
        const engine::Cell south_east = plan.south_east();
        sweep(TOOLS::BULLDOZER_SCENERY, plan.at(-2, plan.depth + 1), plan.at(plan.width + 1, -1));
        select(TOOLS::PATH, &content_manager().paths.at(3));
        drag(plan.at(-1, 0), plan.at(plan.width, 0));
        select(TOOLS::ENCLOSURE, &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL));
        drag(north_west, south_east);
        for (const auto& [terrain, rows] : plan.bands) paint(terrain, plan.at(0, rows), south_east);
        for (const auto& [tree, cell] : plan.trees) {
            select(TOOLS::TREE, &content_manager().trees.at(tree));
            look_at(cell);
            tap(cell);
        }
        if (plan.shelter) build(TOOLS::SHELTER, *plan.shelter, plan.shelter_cell);
        if (plan.lake) trace_lake(plan);
        select(TOOLS::NONE);
    }
    // The terrain tool, or the paint tool for a paint over the ground.
    void paint(TERRAIN terrain, engine::Cell from, engine::Cell to) {
        const terrain_resource& record = content_manager().terrains.at(terrain);
        select(record.is_decoration ? TOOLS::TERRAIN_PAINT : TOOLS::TERRAIN, &record);
        drag(from, to);
    }

    // A record placed with the ANIMAL tool, as from its card; the animal, or null when refused.
    Animal* place(std::unique_ptr<StoredAnimal> record, engine::Cell cell) {
        const int id = record->id;
        animal_storage_manager().add_animal_data(std::move(record), true);
        signal_bus().tool_selected.emit(TOOLS::ANIMAL, ToolData{.stored_animal_id = id});
        look_at(cell);
        tap(cell);
        return animal_with_id(id);
    }
    // Animals bought into storage, then placed one by one.
    void stock(SPECIES species, const std::vector<engine::Cell>& cells) {
        for (const engine::Cell cell : cells) place(bought(species), cell);
    }
    static std::unique_ptr<StoredAnimal> bought(SPECIES species) {
        return animal_storage_manager().create_animal(content_manager().animals.at(species),
                                                      IdRefs::ANIMAL_SOURCES::STORE);
    }

    // The feed spot placed with the feed tool.
    AnimalFeed& feed_spot(const HabitatPlan& plan) {
        select(TOOLS::TOGGLE_FEED);
        look_at(plan.feed_cell());
        tap(plan.feed_cell());
        select(TOOLS::NONE);
        return *enclosure_of(plan).feed_instances().front();
    }

    // A zookeeper's visit: every feed spot filled, the dead taken away, the droppings cleared, and the
    // enclosure off the work queue.
    static void visit_as_zookeeper(Enclosure& enclosure) {
        for (const auto& feed : enclosure.feed_instances())
            if (feed->meal_count() < AnimalFeed::kFullMealCount) feed->fill();
        const std::vector<engine::Handle<Animal>> dead = enclosure.dead_animals();
        for (const engine::Handle<Animal>& animal : dead)
            if (animal) animal->remove_animal();
        while (!enclosure.droppings().empty())
            enclosure.clear_droppings_in_range(enclosure.droppings().front()->position(), 1.0);
        enclosure.remove_from_work_queue();
    }

    std::vector<Animal*> animals() {
        std::vector<Animal*> living;
        for (const auto& animal : main().animal_manager.animals())
            if (animal) living.push_back(animal.get());
        return living;
    }
    Animal* animal_with_id(int id) {
        for (Animal* animal : animals())
            if (animal->id == id) return animal;
        return nullptr;
    }
    static std::string filled(const char* key, const std::string& name) {
        return engine::format(tr(key), std::span<const std::string>(&name, 1));
    }

  private:
    // The species' preferred terrains: the largest share over every row, then each other over its share
    // of the rows and one more, smaller shares nearer the path.
    static std::vector<std::pair<TERRAIN, int>> terrain_bands(const animal_resource& species) {
        std::vector<std::pair<TERRAIN, double>> shares(species.terrain_preference.begin(),
                                                       species.terrain_preference.end());
        std::ranges::sort(shares, [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<int> rows;
        for (std::size_t i = 1; i < shares.size(); ++i)
            rows.push_back(static_cast<int>(std::ceil(shares[i].second * kHabitatDepth / 100.0)) +
                           kExtraBandRows);
        std::vector<std::pair<TERRAIN, int>> bands{{shares.front().first, kHabitatDepth}};
        for (std::size_t i = 1; i < shares.size(); ++i) {
            int covered = 0;
            for (std::size_t later = i - 1; later < rows.size(); ++later) covered += rows[later];
            bands.emplace_back(shares[i].first, covered);
        }
        return bands;
    }
    static const shelter_resource* smallest_shelter_of_level(int level) {
        const shelter_resource* smallest = nullptr;
        for (const shelter_resource& shelter : content_manager().shelters) {
            if (static_cast<int>(shelter.shelter_level) < level) continue;
            if (!smallest || shelter.size.x * shelter.size.y < smallest->size.x * smallest->size.y)
                smallest = &shelter;
        }
        return smallest;
    }
    // Every cell clear of the fence, the feed spot, and the east side's shelter and lake with a cell
    // round them.
    static std::vector<engine::Cell> tree_cells(const HabitatPlan& plan) {
        std::vector<engine::Cell> cells;
        const int east_side = plan.west + plan.width - kEastSideColumns;
        for (int y = plan.path_row - plan.depth + 1; y <= plan.path_row - 2; ++y) {
            for (int x = plan.west + 1; x <= plan.west + plan.width - 2; ++x) {
                const engine::Cell cell{x, y};
                const bool beside_shelter = plan.shelter && x >= east_side && y <= plan.shelter_cell.y + 1;
                const bool beside_lake = plan.lake && x >= east_side && y >= plan.path_row - 5;
                if (beside_shelter || beside_lake || cell == plan.feed_cell()) continue;
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // One finger round the edge cells of the lake's square.
    void trace_lake(const HabitatPlan& plan) {
        select(TOOLS::WATER, &*content_manager().lakes.begin());
        const int east = plan.width - 2;
        look_at(plan.at(east - 1, 3));
        std::vector<engine::Vec2> ring;
        const auto add = [&](int column, int rows) {
            ring.push_back(TileMapRef::cell_to_position(plan.at(column, rows)));
        };
        for (int x = east - 3; x <= east; ++x) add(x, 4);
        for (int rows = 3; rows >= 1; --rows) add(east, rows);
        for (int x = east - 1; x >= east - 3; --x) add(x, 1);
        for (int rows = 2; rows <= 3; ++rows) add(east - 3, rows);
        trace(ring);
    }
};

}  // namespace zoo::testing

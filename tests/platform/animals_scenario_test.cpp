#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "animals/animal_feed.h"
#include "animals/animal_storage_manager.h"
#include "core/played_scene.h"
#include "engine/translator.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/shelters/shelter.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using S = ANIMAL_STATES;
using SPECIES = IdRefs::ANIMAL_SPECIES;
using TERRAIN = IdRefs::TERRAIN_TYPES;
using TOOLS = IdRefs::TOOLS;

constexpr Cell kNorthWest{0, -10};
constexpr Cell kFeedCell{2, -3};

// What each animal has done, frame by frame.
struct Diary {
    std::set<int> ate;
    std::set<int> rested;
    std::set<int> rested_inside;
};

// A new savanna zoo where the player builds a corral for zebras with the tools, stocks it from the
// storage, and plays as the zookeeper who fills the feed spot.
class AnimalsScenario : public PlayedScene {
  protected:
    Main& main() { return scene_->main; }
    Enclosure& corral() { return *main().enclosure_manager.get_enclosure_by_cell({3, -5}); }

    // The corral of `width` x 10 cells north of a path, its ground in bands: 60 % savanna, 20 % dirt,
    // 20 % grass; two kigelias, two acacias, a small stable and a small lake.
    void build_corral(int width = 10) {
        const Cell south_east{width - 1, -1};
        sweep(TOOLS::BULLDOZER_SCENERY, {-2, -11}, {width + 1, 1});
        select(TOOLS::PATH, &content_manager().paths.at(3));
        drag({-1, 0}, {width, 0});
        select(TOOLS::ENCLOSURE, &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL));
        drag(kNorthWest, south_east);
        paint(TERRAIN::SAVANNA, kNorthWest, {width - 1, -5});
        paint(TERRAIN::DIRT, {0, -4}, {width - 1, -3});
        paint(TERRAIN::GRASS, {0, -2}, south_east);
        for (const auto& [tree, cell] : {std::pair{IdRefs::TREE_SPECIES::KIGELIA, Cell{1, -9}},
                                         std::pair{IdRefs::TREE_SPECIES::KIGELIA, Cell{width - 2, -9}},
                                         std::pair{IdRefs::TREE_SPECIES::ACACIA, Cell{1, -6}},
                                         std::pair{IdRefs::TREE_SPECIES::ACACIA, Cell{width - 2, -6}}}) {
            select(TOOLS::TREE, &content_manager().trees.at(tree));
            look_at(cell);
            tap(cell);
        }
        build(TOOLS::SHELTER, content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE), {4, -8});
        select(TOOLS::WATER, &*content_manager().lakes.begin());
        look_at({width - 3, -3});
        std::vector<Vec2> ring;  // round the edge cells of x width-5 .. width-2, y -4 .. -1
        for (int x = width - 5; x <= width - 2; ++x) ring.push_back(TileMapRef::cell_to_position({x, -4}));
        for (int y = -3; y <= -1; ++y) ring.push_back(TileMapRef::cell_to_position({width - 2, y}));
        for (int x = width - 3; x >= width - 5; --x) ring.push_back(TileMapRef::cell_to_position({x, -1}));
        for (int y = -2; y >= -3; --y) ring.push_back(TileMapRef::cell_to_position({width - 5, y}));
        trace(ring);
        select(TOOLS::NONE);
    }
    void paint(TERRAIN terrain, Cell from, Cell to) {
        select(TOOLS::TERRAIN, &content_manager().terrains.at(terrain));
        drag(from, to);
    }

    // Animals bought into storage, then placed one by one with the ANIMAL tool from their cards.
    void stock(SPECIES species, const std::vector<Cell>& cells) {
        AnimalStorageManager& storage = animal_storage_manager();
        for (const Cell cell : cells) {
            auto record =
                storage.create_animal(content_manager().animals.at(species), IdRefs::ANIMAL_SOURCES::STORE);
            const int id = record->id;
            storage.add_animal_data(std::move(record), true);
            signal_bus().tool_selected.emit(TOOLS::ANIMAL, ToolData{.stored_animal_id = id});
            look_at(cell);
            tap(cell);
        }
    }

    // The feed spot on kFeedCell, placed with the feed tool and filled as a zookeeper would.
    AnimalFeed& feed_spot() {
        select(TOOLS::TOGGLE_FEED);
        look_at(kFeedCell);
        tap(kFeedCell);
        select(TOOLS::NONE);
        AnimalFeed& feed = *corral().feed_instances().front();
        return feed;
    }

    std::vector<Animal*> animals() {
        std::vector<Animal*> living;
        for (const auto& animal : main().animal_manager.animals())
            if (animal) living.push_back(animal.get());
        return living;
    }
    void play_watching(double seconds, Diary& diary) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            frames(1);
            for (Animal* animal : animals()) {
                if (animal->current_state() == S::EATING) diary.ate.insert(animal->id);
                if (animal->current_state() == S::RESTING) diary.rested.insert(animal->id);
                if (animal->is_inside_shelter()) diary.rested_inside.insert(animal->id);
            }
        }
    }
    std::map<int, std::string> zebra_names() {
        std::map<int, std::string> names;
        for (Animal* animal : animals()) names[animal->id] = animal->animal_name;
        return names;
    }
    bool all_dead() {
        return std::ranges::all_of(animals(), [](const Animal* animal) { return animal->is_dead; });
    }
    static std::string filled(const char* key, const std::string& name) {
        return engine::format(tr(key), std::span<const std::string>(&name, 1));
    }
};

TEST_F(AnimalsScenario, FourZebrasLiveWellInTheirCorralThenStarveWhenTheFeedGoes) {
    enter(false);
    finance_manager().create_loan(10000.0);
    build_corral();
    Enclosure& enclosure = corral();
    ASSERT_TRUE(enclosure.entrance_door_cell().has_value());
    ASSERT_TRUE(enclosure.water_availability());
    stock(SPECIES::ZEBRA, {{2, -8}, {7, -7}, {3, -4}, {2, -2}});
    ASSERT_EQ(animals().size(), 4u);
    EXPECT_EQ(enclosure.enclosure_species(), &content_manager().animals.at(SPECIES::ZEBRA));
    frames(60);
    for (Animal* zebra : animals()) {
        EXPECT_DOUBLE_EQ(zebra->habitat_calculator().habitat_happiness(), 1.0);
        EXPECT_EQ(zebra->habitat_calculator().maximum_satisfaction(), 7);
    }

    AnimalFeed& feed = feed_spot();
    double spent = money();
    feed.fill();
    EXPECT_DOUBLE_EQ(spent - money(), 200.0) << "ten meals of herbivore feed";
    std::vector<double> refills;
    engine::Connection refill = feed.running_out.connect([&] {
        const double before = money();
        feed.fill();
        refills.push_back(before - money());
    });

    Diary diary;
    play_watching(600.0, diary);
    for (Animal* zebra : animals()) {
        SCOPED_TRACE(zebra->animal_name);
        EXPECT_TRUE(diary.ate.contains(zebra->id));
        EXPECT_TRUE(diary.rested.contains(zebra->id));
        EXPECT_DOUBLE_EQ(zebra->health().total_health(), 1.0);
    }
    EXPECT_FALSE(diary.rested_inside.empty()) << "the stable is used";
    EXPECT_FALSE(refills.empty());
    for (const double refill_cost : refills) EXPECT_DOUBLE_EQ(refill_cost, 120.0) << "six meals each time";
    EXPECT_GE(enclosure.droppings().size(), 4u);
    EXPECT_GE(enclosure.polution_level(), 0.04);
    refill.disconnect();

    // Through the save file: the animals and the enclosure's feed and droppings.
    // Taken as the final save begins: the zebras live on while the player leaves.
    const std::map<int, std::string> names = zebra_names();
    engine::Json feed_records;
    engine::Json dropping_records;
    engine::Connection saving = signal_bus().update_cached_positions.connect([&] {
        feed_records = enclosure.feed_records();
        dropping_records = enclosure.dropping_records();
    });
    leave();
    saving.disconnect();
    enter(true);
    EXPECT_EQ(zebra_names(), names);
    EXPECT_EQ(corral().feed_records(), feed_records);
    EXPECT_EQ(corral().dropping_records(), dropping_records);
    for (Animal* zebra : animals()) {
        EXPECT_DOUBLE_EQ(zebra->habitat_calculator().habitat_happiness(), 1.0);
        EXPECT_DOUBLE_EQ(zebra->health().total_health(), 1.0);
    }

    // The feed spot taken away: hunger, one notice each, a quarter of health per tick down to none, and
    // death by a roll that grows as health falls.
    std::vector<std::string> notices;
    engine::Connection noticed = signal_bus().notification.connect(
        [&notices](const std::string& text, Vec2) { notices.push_back(text); });
    select(TOOLS::TOGGLE_FEED);
    look_at(kFeedCell);
    tap(kFeedCell);
    select(TOOLS::NONE);
    ASSERT_TRUE(corral().feed_instances().empty());
    std::map<int, std::vector<double>> starving_health;
    for (int frame = 0; frame < 60 * 600 && !all_dead(); ++frame) {
        frames(1);
        if (frame % 120 != 0) continue;
        for (Animal* zebra : animals())
            if (zebra->needs_hunger() == 0.0 && !zebra->is_dead)
                starving_health[zebra->id].push_back(zebra->health().total_health());
    }
    ASSERT_TRUE(all_dead());
    for (Animal* zebra : animals()) {
        SCOPED_TRACE(zebra->animal_name);
        EXPECT_EQ(zebra->reason_of_death, IdRefs::CAUSE_OF_DEATH::HUNGER);
        EXPECT_EQ(std::ranges::count(notices, filled("NOTIFICATION_ANIMAL_HUNGRY", zebra->animal_name)), 1);
        EXPECT_EQ(std::ranges::count(notices, filled("NOTIFICATION_ANIMAL_DEAD", zebra->animal_name)), 1);
        const std::vector<double>& health = starving_health[zebra->id];
        for (std::size_t tick = 1; tick < health.size(); ++tick)
            EXPECT_NEAR(health[tick - 1] - health[tick], std::min(0.25, health[tick - 1]), 1e-9)
                << "tick " << tick;
    }
    EXPECT_EQ(corral().dead_animals().size(), 4u);
}

TEST_F(AnimalsScenario, ATapOnAZebraShowsItsNameAndInTheCleanViewAHeart) {
    enter(false);
    finance_manager().create_loan(10000.0);
    build_corral();
    stock(SPECIES::ZEBRA, {{3, -6}});
    Animal& zebra = *animals().front();
    zebra.change_state(S::RESTING);  // it stays under the finger
    const Cell cell = TileMapRef::position_to_cell(zebra.position());

    tap(cell);
    EXPECT_TRUE(zebra.info_bubble().is_visible());
    EXPECT_EQ(zebra.info_bubble().lines().name, zebra.animal_name);

    game_manager().free_cam_mode = true;
    tap(cell);
    ASSERT_TRUE(zebra.floating_icon().has_value());
    EXPECT_EQ(zebra.floating_icon()->icon, ANIMAL_ICONS::HEART);
    game_manager().free_cam_mode = false;

    // What a visitor group's detector sees there.
    std::vector<engine::Object*> seen;
    for (const engine::ShapeId area :
         scene_->overlaps.query(zebra.position(), engine::CircleShape{20.0}, Animal::kSightLayer))
        if (ClickDetector* detector = scene_->click_detectors.detector_of(area))
            seen.push_back(&detector->parent());
    EXPECT_EQ(seen, std::vector<engine::Object*>{&zebra});
}

}  // namespace
}  // namespace zoo::testing

/*
 * Plays stretches of a zoo from the player's side: a corral is built with the tools, zebras come
 * from the storage, and the tests read animals, feed, money and notices as frames run. One plan
 * describes the corral, and the helpers find the enclosure and the feed spot from it again on each
 * call, which also works after a reload. A test enters a zoo, takes a loan and builds before it
 * stocks; the long one then leaves and enters again from the save file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "animals/animal_storage_box.h"
#include "platform/habitat_scene.h"
#include "services/game_manager.h"
#include "world/shelters/shelter.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using S = ANIMAL_STATES;

// What each animal has done, frame by frame.
struct Diary {
    // Sets of ids, so an animal seen in the same state on many frames counts once and no pointer
    // to it is kept.
    std::set<int> ate;
    std::set<int> rested;
    std::set<int> rested_inside;
};

// A new savanna zoo where the player builds a corral for zebras with the tools, stocks it from the
// storage, and plays as the zookeeper who fills the feed spot.
class AnimalsScenario : public HabitatScene {
  protected:
    // The corral of `width` x 10 cells north of a path, its ground in bands: 60 % savanna, 20 % dirt,
    // 20 % grass; two kigelias, two acacias, a small stable and a small lake.
    static HabitatPlan corral_plan(int width = 10) {
        using TREE = IdRefs::TREE_SPECIES;
        // The band numbers give the 60, 20 and 20 per cent when read as each band's farthest row
        // from the path: savanna in rows 10 to 5, dirt in 4 and 3, grass in 2 and 1. The trees
        // stand in mirrored columns, 1 and width - 2, which is 8 in a corral of ten.
        return {.width = width,
                .bands = {{TERRAIN::SAVANNA, 10}, {TERRAIN::DIRT, 4}, {TERRAIN::GRASS, 2}},
                .trees = {{TREE::KIGELIA, {1, -9}},
                          {TREE::KIGELIA, {width - 2, -9}},
                          {TREE::ACACIA, {1, -6}},
                          {TREE::ACACIA, {width - 2, -6}}},
                .shelter = &content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE),
                .shelter_cell = {4, -8},
                .lake = true};
    }
    void build_corral() { build_habitat(corral_plan()); }
    Enclosure& corral() { return enclosure_of(corral_plan()); }
    // The base class must be named: this method hides the base's feed_spot, so an unqualified call
    // with a plan would not compile.
    AnimalFeed& feed_spot() { return HabitatScene::feed_spot(corral_plan()); }

    // Sixty frames make a second, so 600 seconds are 36000 frames. The animals are looked at after
    // each single frame, since a look at the end alone would miss meals and rests that came and
    // went.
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
    // Also true with no animals at all, as all_of is on an empty range.
    bool all_dead() {
        return std::ranges::all_of(animals(), [](const Animal* animal) { return animal->is_dead; });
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
    // Money before the fill, so that the price is the drop: 200 for ten meals is 20 a meal, which
    // makes the 120 expected of later refills six meals.
    double spent = money();
    feed.fill();
    EXPECT_DOUBLE_EQ(spent - money(), 200.0) << "ten meals of herbivore feed";
    std::vector<double> refills;
    // Stands in for the zookeeper: whenever the spot signals that it is running out, it is filled
    // and the price noted. Six meals bought for a spot of ten mean the signal comes with four
    // left.
    engine::Connection refill = feed.running_out.connect([&] {
        const double before = money();
        feed.fill();
        refills.push_back(before - money());
    });

    // Taken as each save begins, so that the last is what the file read back holds: the zebras live on
    // while a save is written, and the player may leave while an autosave is under way.
    engine::Json feed_records;
    engine::Json dropping_records;
    engine::Connection saving = signal_bus().update_cached_positions.connect([&] {
        feed_records = enclosure.feed_records();
        dropping_records = enclosure.dropping_records();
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
    // The handler refers to this zoo's feed, so it is cut before the zoo is left; nobody refills
    // the spot from here on.
    refill.disconnect();

    // Through the save file: the animals and the enclosure's feed and droppings.
    const std::map<int, std::string> names = zebra_names();
    leave();
    // Cut only after leaving, so that a save begun by leaving still updates the two records
    // compared below.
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
    // The tool toggles, so a tap on the cell that already holds the feed takes it away. The view
    // is moved there first for the tap to land on it.
    select(TOOLS::TOGGLE_FEED);
    look_at(corral_plan().feed_cell());
    tap(corral_plan().feed_cell());
    select(TOOLS::NONE);
    ASSERT_TRUE(corral().feed_instances().empty());
    std::map<int, std::vector<double>> starving_health;
    // Runs for at most 600 seconds of play and stops early once all are dead; the assertion after
    // the loop tells the two endings apart.
    for (int frame = 0; frame < 60 * 600 && !all_dead(); ++frame) {
        frames(1);
        // One sample every 120 frames, or two seconds, which has to match the health tick: the
        // check below expects a single tick's loss between neighbouring samples.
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
        // Starts at 1 to compare with the sample before. From 0.5 to 0.25 the loss is a quarter;
        // at 0 the minimum is 0, so a zebra that lives on without health must show no further
        // loss.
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
    // Read once the zebra rests, so both taps below go to the cell it stays in.
    const Cell cell = TileMapRef::position_to_cell(zebra.position());

    tap(cell);
    EXPECT_TRUE(zebra.info_bubble().is_visible());
    EXPECT_EQ(zebra.info_bubble().lines().name, zebra.animal_name);

    // The flag alone changes what the same tap does: the name bubble before, the heart icon now.
    game_manager().free_cam_mode = true;
    tap(cell);
    ASSERT_TRUE(zebra.floating_icon().has_value());
    EXPECT_EQ(zebra.floating_icon()->icon, ANIMAL_ICONS::HEART);
    game_manager().free_cam_mode = false;

    // What a visitor group's detector sees there.
    std::vector<engine::Object*> seen;
    // Areas without a detector are skipped. Comparing the whole list also fails if the zebra is
    // found twice or something else is found with it.
    for (const engine::ShapeId area :
         scene_->overlaps.query(zebra.position(), engine::CircleShape{20.0}, Animal::kSightLayer))
        if (ClickDetector* detector = scene_->click_detectors.detector_of(area))
            seen.push_back(&detector->parent());
    EXPECT_EQ(seen, std::vector<engine::Object*>{&zebra});
}

TEST_F(AnimalsScenario, AZebraPlacedFromTheStorageBoxGoesWhereThePlayerTaps) {
    enter(false);
    finance_manager().create_loan(10000.0);
    build_corral();
    std::unique_ptr<StoredAnimal> record = bought(SPECIES::ZEBRA);
    // Copied now, because the pointer is null once the record has been moved into the storage.
    const int id = record->id;
    animal_storage_manager().add_animal_data(std::move(record), true);
    signal_bus().open_box.emit(IdRefs::UI_BOXES::ANIMAL_STORAGE);
    frames(1);
    auto* box = dynamic_cast<AnimalStorageBox*>(scene_->popups.opened_popup());
    // The cast gives null both when no popup is open and when a different one is.
    ASSERT_NE(box, nullptr);
    box->on_place_animal_pressed(*box->stored_groups().at(0).rows.at(0));
    frames(1);
    // Choosing an animal closes the box, which leaves the map free for the tap that places it.
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr);

    look_at({3, -6});
    tap({3, -6});
    ASSERT_EQ(animals().size(), 1u);
    // The same id shows that the stored animal itself came out, not a new zebra.
    EXPECT_EQ(animals().front()->id, id);
    EXPECT_EQ(TileMapRef::position_to_cell(animals().front()->position()), (Cell{3, -6}));
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 0);
}

}  // namespace
}  // namespace zoo::testing

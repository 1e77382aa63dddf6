/*
 * Drives the shared research manager through single unlocks, the new game set, the level replay,
 * bulk unlocks, saving, loading and leaving a game. The fixture subscribes to the change signals
 * before a test body runs and appends a short name to `events_` for each one raised. A test can
 * therefore check what the maps hold, read mostly through `to_dict()`, and also which
 * announcements were made and in what order. Tests with several phases clear `events_` between
 * them, because the list otherwise keeps growing across calls. Expected values are mostly taken
 * from the loaded content, so they follow the data.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ZOO_LEVELS;

// Both the unlock maps and the event log start empty for a test, so exact comparisons of `events_`
// cover just the calls the test made.
class ResearchManagerTest : public testing::GameFixture {
  protected:
    ResearchManagerTest() {
        ResearchManager& research = research_manager();
        // The five building maps share one signal, and so do plants, trees, decoration and
        // fixtures. `animal_unlocked` is a separate signal on the bus: `unlock_animal` raises it,
        // while `make_unlock` on a species raises the "animals" one.
        count(research.unlocked_animals_changed, "animals");
        count(research.unlocked_buildings_changed, "buildings");
        count(research.unlocked_scenery_changed, "scenery");
        count(research.unlocked_products_changed, "products");
        count(signal_bus().animal_unlocked, "animal_unlocked");
    }

    static ResearchManager& research() { return research_manager(); }
    static const ContentManager& content() { return content_manager(); }

    // How many ids the maps hold together.
    static std::size_t unlocked_total() {
        // Counting through the save block covers the maps of every kind in one sum, so a total of
        // 1 also proves that no other map received a stray entry. A map left out of `to_dict()`
        // would go uncounted.
        const engine::Json block = research().to_dict();
        std::size_t total = 0;
        for (const auto& [key, ids] : block.items()) total += ids.size();
        return total;
    }

    std::vector<std::string> events_;  // the change events, in the order raised

  private:
    // `name` is copied into the handler because the parameter is gone when `count` returns, while
    // the handler runs later. The handler also holds `this`, so it must not outlive the fixture.
    void count(engine::Signal<>& event, std::string name) {
        connections_.push_back(event.connect([this, name] { events_.push_back(name); }));
    }

    // Declared after `events_` and therefore destroyed before it, so the connections go while the
    // list their handlers write to still exists.
    std::vector<engine::Connection> connections_;
};

// Runs one record of each of the fifteen gated kinds through the same steps. Paths, lakes, rocks
// and regions are stored like the others but announce nothing. A new gated kind needs a row here.
TEST_F(ResearchManagerTest, AnUnlockGoesToTheMapOfItsKindAndRaisesThatKindsEvent) {
    using IdRefs::BUILDINGS;
    struct Case {
        std::string kind;
        const ContentRecord* record;
        // A callable rather than a number, since the size has to be read after the unlock and not
        // when the table is built.
        std::function<std::size_t()> map_size;
        std::string event;  // empty: the kind has none
    };
    ResearchManager& r = research();
    const ContentManager& c = content();
    const std::vector<Case> cases = {
        {"species", &*c.animals.begin(), [&] { return r.unlocked_animals.size(); }, "animals"},
        {"restaurant", &*c.restaurants.begin(), [&] { return r.unlocked_restaurants.size(); }, "buildings"},
        {"eatery", &*c.eateries.begin(), [&] { return r.unlocked_eateries.size(); }, "buildings"},
        {"service", &*c.services.begin(), [&] { return r.unlocked_services.size(); }, "buildings"},
        {"administration", &*c.administration.begin(), [&] { return r.unlocked_administration.size(); },
         "buildings"},
        {"shop", &*c.shops.begin(), [&] { return r.unlocked_shops.size(); }, "buildings"},
        {"product", &*c.products.begin(), [&] { return r.unlocked_products.size(); }, "products"},
        {"plant", &*c.vegetation.begin(), [&] { return r.unlocked_vegetation.size(); }, "scenery"},
        {"tree", &*c.trees.begin(), [&] { return r.unlocked_trees.size(); }, "scenery"},
        {"decoration", &*c.decoration.begin(), [&] { return r.unlocked_decoration.size(); }, "scenery"},
        {"fixture", &*c.fixtures.begin(), [&] { return r.unlocked_fixtures.size(); }, "scenery"},
        {"path", &*c.paths.begin(), [&] { return r.unlocked_paths.size(); }, ""},
        {"lake", &*c.lakes.begin(), [&] { return r.unlocked_lakes.size(); }, ""},
        {"rock", &*c.rocks.begin(), [&] { return r.unlocked_rocks.size(); }, ""},
        {"region", &*c.expeditions.begin(), [&] { return r.unlocked_expeditions.size(); }, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        // The manager is shared by all cases, so the previous kind's entry must go first. The
        // events are cleared after the reset, which keeps anything the reset raises out of the
        // comparison.
        r.reset();
        events_.clear();
        EXPECT_FALSE(r.check_if_unlocked(test.record));

        r.make_unlock(test.record);
        r.make_unlock(test.record);  // again: the same entry, the event once more

        EXPECT_TRUE(r.check_if_unlocked(test.record));
        // The first size shows that the entry reached the map of its own kind, the total that it
        // reached no other.
        EXPECT_EQ(test.map_size(), 1u);
        EXPECT_EQ(unlocked_total(), 1u);
        const std::vector<std::string> expected = test.event.empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{test.event, test.event};
        EXPECT_EQ(events_, expected);
    }
}

// Building ids come from one enum shared by five maps, so an id alone does not tell which map to
// ask. The check has to pick the map by the building's own kind: here the id sits among the
// eateries, but the record is a service.
TEST_F(ResearchManagerTest, ABuildingOfAnotherTabIsNotUnlockedByTheSameId) {
    const building_resource& bathroom = content().services.at(IdRefs::BUILDINGS::MEDIUM_BATHROOM);
    research().unlocked_eateries.set(bathroom.id, &bathroom);  // a stray entry under the same id
    EXPECT_FALSE(research().check_if_unlocked(&bathroom));
}

// Terrains, fences, shelters and milestones have no unlock map, so `make_unlock` ignores them and
// the check answers false. A null record is accepted by both calls and treated the same way.
TEST_F(ResearchManagerTest, KindsThatAreNotGatedAreNeverUnlocked) {
    for (const ContentRecord* record : std::vector<const ContentRecord*>{
             &*content().terrains.begin(), &*content().fences.begin(), &*content().shelters.begin(),
             &*content().milestones.begin(), nullptr}) {
        research().make_unlock(record);
        EXPECT_FALSE(research().check_if_unlocked(record));
    }
    EXPECT_EQ(unlocked_total(), 0u);
    EXPECT_TRUE(events_.empty());
}

// Unlike `make_unlock`, a repeated `unlock_animal` is silent: the first call returns true and
// raises `animal_unlocked`, the second returns false and raises nothing. The general "animals"
// event is not raised by either call.
TEST_F(ResearchManagerTest, UnlockAnimalTellsWhetherTheSpeciesWasStillLocked) {
    EXPECT_TRUE(research().unlock_animal(IdRefs::ANIMAL_SPECIES::JAGUAR));
    EXPECT_EQ(events_, std::vector<std::string>{"animal_unlocked"});
    EXPECT_TRUE(research().check_if_unlocked(&content().animals.at(IdRefs::ANIMAL_SPECIES::JAGUAR)));

    EXPECT_FALSE(research().unlock_animal(IdRefs::ANIMAL_SPECIES::JAGUAR));
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_EQ(research().unlocked_animals.size(), 1u);
}

TEST_F(ResearchManagerTest, TheNewGameSetIsFixedPlusTheStartingRegionsOwn) {
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::SAVANNA;
    const expedition_resource& savanna = content().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
    // Arrays compare element by element, so the trees must be listed in the order of the region's
    // own starting list.
    engine::Json trees = engine::Json::array();
    for (const tree_resource* tree : savanna.starting_trees) trees.push_back(static_cast<int>(tree->id));
    // Empty maps are expected as empty arrays, not as absent keys. Only the animal, the trees and
    // the region depend on the starting region; the animal is the first of the region's possible
    // ones.
    const engine::Json expected = {
        {"unlocked_animals", {static_cast<int>(savanna.possible_animals.front())}},
        {"unlocked_restaurants", engine::Json::array()},
        {"unlocked_eateries", engine::Json::array()},
        {"unlocked_services", {static_cast<int>(IdRefs::BUILDINGS::MEDIUM_BATHROOM)}},
        {"unlocked_administration", {static_cast<int>(IdRefs::BUILDINGS::ZOOKEEPER_STATION)}},
        {"unlocked_shops", engine::Json::array()},
        {"unlocked_products", engine::Json::array()},
        {"unlocked_vegetation", {0, 1, 2}},  // short grass, tall grass, berry bush
        {"unlocked_trees", trees},
        {"unlocked_decoration", engine::Json::array()},
        {"unlocked_fixtures", {0, 1}},  // wooden bench, steel lamp
        {"unlocked_paths", {1}},
        {"unlocked_expeditions", {static_cast<int>(IdRefs::EXPEDITIONS::SAVANNA)}},
        {"unlocked_lakes", {0}},
        {"unlocked_rocks", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    // Each signal comes once for the whole set, however many ids it covers, and even when nothing
    // was added: products are announced although their list is empty.
    const std::vector<std::string> announced = {"animals", "buildings", "scenery", "products"};

    research().new_game_unlocks();
    EXPECT_EQ(research().to_dict(), expected);
    EXPECT_EQ(events_, announced);

    // Granting the set again must neither duplicate nor reorder entries, yet it announces
    // everything once more.
    events_.clear();
    research().new_game_unlocks();
    EXPECT_EQ(research().to_dict(), expected);
    EXPECT_EQ(events_, announced);
}

// The expectation is rebuilt by walking milestones 0 to 3 in order, and the milestone of CITY_ZOO
// serves as the level not yet reached.
TEST_F(ResearchManagerTest, TheReplayUnlocksEveryReachedLevelInOrderAndGivesNoMoney) {
    zoo_manager().set_zoo_level(ZOO_LEVELS::URBAN_ZOO);
    std::vector<const ContentRecord*> reached;
    std::vector<int> trees_in_order;
    bool passes_allowed = false;
    for (int level = 0; level <= 3; ++level) {
        const milestone_resource& milestone = content().milestones.at(static_cast<ZOO_LEVELS>(level));
        // Accumulates over the levels, so the reward at one reached level is enough to allow
        // passes.
        passes_allowed |= milestone.rewards.contains(IdRefs::QUEST_REWARDS::ALLOW_BUYING_PASSES);
        for (const ContentRecord* unlock : milestone.unlocks) {
            reached.push_back(unlock);
            const auto* tree = dynamic_cast<const tree_resource*>(unlock);
            const int id = tree ? static_cast<int>(tree->id) : -1;
            // A tree named by several milestones keeps the place of its first unlock: ids 4, 2, 4
            // would give 4, 2.
            if (tree && std::ranges::find(trees_in_order, id) == trees_in_order.end())
                trees_in_order.push_back(id);
        }
    }
    // With no trees at all, the order check below would compare two empty lists and prove nothing.
    ASSERT_FALSE(trees_in_order.empty());

    research().unlock_research_up_to_current_zoo_level();

    for (const ContentRecord* unlock : reached)
        EXPECT_TRUE(research().check_if_unlocked(unlock)) << unlock->path;
    for (const ContentRecord* later : content().milestones.at(ZOO_LEVELS::CITY_ZOO).unlocks) {
        // A later milestone may name a record that an earlier one already unlocked; only those
        // that are new at that level must still be locked.
        if (std::ranges::find(reached, later) == reached.end()) {
            EXPECT_FALSE(research().check_if_unlocked(later)) << later->path;
        }
    }
    EXPECT_EQ(research().to_dict()["unlocked_trees"], engine::Json(trees_in_order));
    EXPECT_EQ(expedition_manager().pass_buying_allowed, passes_allowed);
    // The replay restores permissions and unlocks but must not pay out rewards a second time, so
    // the balance stays at the starting sum.
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), FinanceManager::kStartingMoney);
}

TEST_F(ResearchManagerTest, AZooAtTheFirstLevelReplaysItsMilestoneAlone) {
    research().unlock_research_up_to_current_zoo_level();
    const auto& unlocks = content().milestones.at(ZOO_LEVELS::VACANT_LOT).unlocks;
    // The set drops records the milestone names twice, since the maps hold one entry per id.
    EXPECT_EQ(unlocked_total(), std::set<const ContentRecord*>(unlocks.begin(), unlocks.end()).size());
    for (const ContentRecord* unlock : unlocks) EXPECT_TRUE(research().check_if_unlocked(unlock));
}

TEST_F(ResearchManagerTest, UnlockAllAddsTheRestOfTheCatalogueAfterWhatIsUnlocked) {
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::SAVANNA;
    research().new_game_unlocks();
    // A copy of the key, taken before the bulk unlock, to show that existing entries keep their
    // place and the rest are appended.
    const auto first_tree = research().unlocked_trees.begin()->first;
    events_.clear();

    research().unlock_all_construction();
    EXPECT_EQ(events_, (std::vector<std::string>{"buildings", "scenery"}));
    EXPECT_EQ(research().unlocked_trees.begin()->first, first_tree);
    EXPECT_EQ(research().unlocked_trees.size(), content().trees.size());
    EXPECT_EQ(research().unlocked_paths.size(), content().paths.size());
    EXPECT_EQ(research().unlocked_shops.size(), content().shops.size());
    EXPECT_EQ(research().unlocked_rocks.size(), content().rocks.size());
    EXPECT_EQ(research().unlocked_lakes.size(), content().lakes.size());
    // Construction leaves the other kinds alone: one animal and one region remain from the new
    // game set, and no products.
    EXPECT_EQ(research().unlocked_animals.size(), 1u);
    EXPECT_TRUE(research().unlocked_products.empty());
    EXPECT_EQ(research().unlocked_expeditions.size(), 1u);

    research().unlock_all_animals();
    research().unlock_all_products();
    research().unlock_all_expeditions();
    // Of the three bulk calls only the one for animals adds an event; products and expeditions
    // fill their maps without one.
    EXPECT_EQ(events_, (std::vector<std::string>{"buildings", "scenery", "animals"}));
    EXPECT_EQ(research().unlocked_animals.size(), content().animals.size());
    EXPECT_EQ(research().unlocked_products.size(), content().products.size());
    EXPECT_EQ(research().unlocked_expeditions.size(), content().expeditions.size());
}

// Map order is part of the saved state. The willow is unlocked before the starting set so that a
// load which sorted ids or granted the set first would be noticed.
TEST_F(ResearchManagerTest, TheSaveBlockRoundTripsThroughJsonTextInMapOrder) {
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::ARABIAN_DESERT;
    research().make_unlock(&content().trees.at(IdRefs::TREE_SPECIES::WILLOW_TREE));  // before the start set
    research().new_game_unlocks();
    research().make_unlock(&content().products.at(IdRefs::PRODUCTS::PLUSHIE));
    research().make_unlock(&content().products.at(IdRefs::PRODUCTS::ACAI));
    const engine::Json block = research().to_dict();

    // Leaving the scene empties the maps, so what is compared afterwards can only come from the
    // loaded block.
    signal_bus().exiting_game_scene.emit();
    EXPECT_EQ(unlocked_total(), 0u);
    events_.clear();
    // Going through text, as a save file does, also catches values that would survive only as
    // in-memory JSON.
    research().load_data(engine::Json::parse(block.dump()));

    EXPECT_EQ(research().to_dict(), block);
    EXPECT_EQ(research().unlocked_trees.begin()->first, IdRefs::TREE_SPECIES::WILLOW_TREE);
    EXPECT_EQ(events_, (std::vector<std::string>{"animals", "buildings", "scenery", "products"}));
}

// Whole-number reals count as ids, so 3.0 is read as 3. Bad entries are dropped one at a time and
// the good ones beside them are kept, in their order.
TEST_F(ResearchManagerTest, SavedIdsComeBackAsRealsAndUnknownOnesAreSkippedWithALogLine) {
    engine::LogCapture log;
    // The lakes list has to be present: a block without it is filled up with the new game set,
    // which would mix other ids into the results.
    research().load_data(engine::Json::parse(R"({
        "unlocked_animals": [3.0, 999, "lion", 2.5, -1, 5],
        "unlocked_services": [6, 1000],
        "unlocked_trees": [0, 4.0, 12345],
        "unlocked_paths": [1.0, 77],
        "unlocked_rocks": {"0": 1},
        "unlocked_lakes": [0.0]
    })"));

    EXPECT_TRUE(research().check_if_unlocked(&content().animals.at(static_cast<IdRefs::ANIMAL_SPECIES>(3))));
    EXPECT_EQ(research().to_dict()["unlocked_animals"], engine::Json({3, 5}));
    EXPECT_EQ(research().to_dict()["unlocked_services"], engine::Json({6}));
    EXPECT_EQ(research().to_dict()["unlocked_trees"], engine::Json({0, 4}));
    EXPECT_EQ(research().to_dict()["unlocked_paths"], engine::Json({1}));
    EXPECT_TRUE(research().unlocked_rocks.empty());
    EXPECT_EQ(research().unlocked_lakes.size(), 1u);
    // Four lines for animals (999, "lion", 2.5 and -1), one each for service 1000, tree 12345 and
    // path 77, and one for the rocks, which are an object instead of a list. Kinds absent from the
    // block add no line.
    EXPECT_EQ(log.count("researchData"), 8);
}

TEST_F(ResearchManagerTest, ABlockWithoutLakesReceivesTheNewGameSetOnce) {
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::SAVANNA;
    research().new_game_unlocks();
    const engine::Json new_game_set = research().to_dict();
    // Empties only the research maps; the starting region set above stays, and the load needs it
    // to choose the region's own entries.
    research().reset();

    // The missing lakes key is what triggers the grant. Animals and trees are present but empty,
    // and they are filled as well.
    research().load_data(engine::Json::parse(R"({"unlocked_animals": [], "unlocked_trees": []})"));
    EXPECT_EQ(research().to_dict(), new_game_set);
    research().new_game_unlocks();  // the start-up grants it again
    EXPECT_EQ(research().to_dict(), new_game_set);
}

TEST_F(ResearchManagerTest, TheProgressStaysWithinItsBoundsAndABoostIsPaidFor) {
    int updates = 0;
    // Declared after `updates`, so it is destroyed before the counter its handler refers to.
    engine::Connection counting = research().research_progress_updated.connect([&updates] { ++updates; });
    game_manager().game_running = true;

    research().set_research_progress(90.0);
    research().boost_research();
    EXPECT_DOUBLE_EQ(research().current_research_progress(), 100.0);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), FinanceManager::kStartingMoney - 1000.0);
    // From 100 this would reach -150, which is held at 0.
    research().add_research_progress(-250.0);
    EXPECT_DOUBLE_EQ(research().current_research_progress(), 0.0);
    research().add_research_progress(0.0);
    // One update each for the set, the boost and the two additions; adding 0.0 at the lower bound
    // still notifies.
    EXPECT_EQ(updates, 4);
}

TEST_F(ResearchManagerTest, LeavingTheGameEmptiesEveryMapSoTheNextZooStartsFresh) {
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::SAVANNA;
    research().unlock_research_up_to_current_zoo_level();
    research().new_game_unlocks();
    // Taken before the bulk unlocks. The second start must repeat the same two calls in the same
    // order, as the comparison includes the order of ids.
    const engine::Json first_start = research().to_dict();
    research().unlock_all_construction();
    research().unlock_all_animals();
    research().unlock_all_products();
    research().unlock_all_expeditions();
    research().set_research_progress(40.0);

    signal_bus().exiting_game_scene.emit();
    EXPECT_EQ(unlocked_total(), 0u);
    EXPECT_DOUBLE_EQ(research().current_research_progress(), 0.0);

    // Set again so that the second start does not depend on the zoo manager keeping its region
    // after the exit.
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::SAVANNA;
    research().unlock_research_up_to_current_zoo_level();
    research().new_game_unlocks();
    EXPECT_EQ(research().to_dict(), first_start);
}

}  // namespace
}  // namespace zoo

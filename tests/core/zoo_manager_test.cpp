/*
 * Exercises the zoo manager's state through a game fixture in which it runs beside the other
 * managers: ids, prices, registries, level advancement and the save block. Most cases call the
 * manager directly and read the result back, either from it or from the manager that was affected,
 * such as staff, finance or research. The level cases pass a level outright or end months and let
 * the check decide, with a fixture that records each popup or one that rewrites the first level's
 * goals. Signals matter throughout: they announce popups and visitor counts, and one of them
 * resets the manager when a game is left. Load cases depend on order, because groups, enclosures
 * and animals restored beforehand influence the id counters.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animals/animal.h"
#include "buildings/building.h"
#include "buildings/staff_station.h"
#include "engine/log.h"
#include "support/game_fixture.h"
#include "world/enclosures/enclosure.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;
using IdRefs::ZOO_LEVELS;

using ZooManagerTest = testing::GameFixture;

// Every counter hands out its current value and then moves on. Peep groups start at 0 while the
// other kinds start at 1, so code that treats 0 as "no id" would misread the first group. Removing
// group 1 does not free its number: the next group gets 2.
TEST_F(ZooManagerTest, FirstIdsAreOneAndTheFirstGroupIsZero) {
    ZooManager& zoo = zoo_manager();
    EXPECT_EQ(zoo.generate_enclosure_id(), 1);
    EXPECT_EQ(zoo.generate_animal_id(), 1);
    EXPECT_EQ(zoo.generate_scenery_id(), 1);
    EXPECT_EQ(zoo.generate_building_id(), 1);
    EXPECT_EQ(zoo.generate_building_id(), 2);
    EXPECT_EQ(zoo.generate_peep_group_id(), 0);
    EXPECT_EQ(zoo.generate_peep_group_id(), 1);
    zoo.remove_peep_group_id(1);
    EXPECT_EQ(zoo.generate_peep_group_id(), 2);
}

TEST_F(ZooManagerTest, TheEntrancePriceNeverGoesBelowZero) {
    ZooManager& zoo = zoo_manager();
    EXPECT_EQ(zoo.entrance_price(), 10.0);
    zoo.update_entrance_price(zoo.entrance_price() + 1);
    EXPECT_EQ(zoo.entrance_price(), 11.0);
    // A negative price is held at zero instead of being refused, which would have left 11.0 in
    // place.
    zoo.update_entrance_price(-1.0);
    EXPECT_EQ(zoo.entrance_price(), 0.0);
    // NaN compares false with everything, so a plain "below zero" test would let it through. The
    // price is already 0.0 here, so the check shows that NaN is not stored, whether it is dropped
    // or turned into zero.
    zoo.update_entrance_price(std::nan(""));
    EXPECT_EQ(zoo.entrance_price(), 0.0);
    zoo.toggle_zoo_entrance_open();
    EXPECT_TRUE(zoo.zoo_entrance_open);
}

TEST_F(ZooManagerTest, PerceivedValueFollowsRatingAndStarsWithinItsBounds) {
    struct Case {
        int zoo_rating;
        double star_score;
        double value;
    };
    // The rows fit 2.5 per star plus rating / 125, held between 5 and 100. {125, 3.0} gives 7.5 +
    // 1 = 8.5. {0, 0.0} would give 0 and is lifted to 5. {10938, 5.0} gives 12.5 + 87.504 =
    // 100.004 and is cut to 100, so the last row sits only just beyond the upper bound.
    const Case cases[] = {
        {0, 5.0, 12.5}, {0, 3.0, 7.5}, {0, 2.0, 5.0}, {0, 0.0, 5.0}, {125, 3.0, 8.5}, {10938, 5.0, 100.0},
    };
    for (const Case& c : cases) {
        score_manager().zoo_rating = c.zoo_rating;
        score_manager().set_star_score(c.star_score);
        zoo_manager().calculate_entrance_perceived_value();
        EXPECT_DOUBLE_EQ(zoo_manager().entrance_perceived_value(), c.value)
            << c.zoo_rating << ", " << c.star_score;
    }
}

// Setting the count to zero must be announced like any other value, since a listener that shows
// the number would otherwise stay at 4. The vector is declared before the connection and so is
// still alive when the connection is destroyed.
TEST_F(ZooManagerTest, EveryVisitorCountIsAnnounced) {
    std::vector<int> announced;
    engine::Connection listening =
        zoo_manager().peep_count_updated.connect([&](int n) { announced.push_back(n); });
    zoo_manager().set_peep_count(4);
    zoo_manager().set_peep_count(0);
    EXPECT_EQ(announced, (std::vector<int>{4, 0}));
    EXPECT_EQ(zoo_manager().peep_count(), 0);
}

// Removing the last animal of a species must also remove the species key. An empty entry left
// behind would still count towards species_count(), and through it towards the quest objective
// checked below.
TEST_F(ZooManagerTest, ASpeciesWhoseLastAnimalLeftCountsAsAbsent) {
    ZooManager& zoo = zoo_manager();
    zoo.add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    zoo.add_animal(ANIMAL_SPECIES::ZEBRA, 2, nullptr);
    zoo.add_animal(ANIMAL_SPECIES::CAPYBARA, 3, nullptr);
    EXPECT_EQ(zoo.animal_count(), 3);
    EXPECT_EQ(zoo.species_count(), 2);

    zoo.remove_animal(ANIMAL_SPECIES::CAPYBARA, 3);
    EXPECT_EQ(zoo.species_count(), 1);
    EXPECT_FALSE(zoo.zoo_animals().contains(ANIMAL_SPECIES::CAPYBARA));
    // One species is left, so a goal of 1 is met exactly and a goal of 2 is not. The validator
    // reads the live zoo, with no refresh needed between the removal and the question.
    EXPECT_TRUE(quest_manager().objective_validator.validate_objective(
        IdRefs::QUEST_OBJECTIVES::HAVE_SPECIES_COUNT, 1));
    EXPECT_FALSE(quest_manager().objective_validator.validate_objective(
        IdRefs::QUEST_OBJECTIVES::HAVE_SPECIES_COUNT, 2));
    score_manager().calculate_animal_rating();
    const int zebra_rating = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA).animal_rating;
    // Only the zebras may contribute. Two of them add a tenth of the species rating each, and the
    // cast drops the fraction of that bonus: a rating of 13 would give 13 + int(2.6) = 15.
    EXPECT_EQ(score_manager().animal_rating, zebra_rating + static_cast<int>(0.1 * zebra_rating * 2));
}

// The animal count must follow what is really stored, not the number of calls. Adding an id twice
// counts once, and removing an unknown or already removed id changes nothing, so the count can't
// drift or fall below zero.
TEST_F(ZooManagerTest, OnlyAnAnimalThatWasCountedCountsDown) {
    ZooManager& zoo = zoo_manager();
    zoo.add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    zoo.add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);  // the same animal again
    EXPECT_EQ(zoo.animal_count(), 1);
    zoo.remove_animal(ANIMAL_SPECIES::ZEBRA, 7);  // never added
    // Zebra 1 exists, so this also shows that an id is looked up within its species: the same
    // number under another species must not take the zebra away.
    zoo.remove_animal(ANIMAL_SPECIES::LLAMA, 1);  // a species never added
    EXPECT_EQ(zoo.animal_count(), 1);
    zoo.remove_animal(ANIMAL_SPECIES::ZEBRA, 1);
    zoo.remove_animal(ANIMAL_SPECIES::ZEBRA, 1);
    EXPECT_EQ(zoo.animal_count(), 0);
    EXPECT_TRUE(zoo.zoo_animals().empty());
}

TEST_F(ZooManagerTest, EnclosureEntriesFollowTheirEnclosure) {
    ZooManager& zoo = zoo_manager();
    Enclosure first_enclosure, second_enclosure;
    Enclosure* first = &first_enclosure;
    Enclosure* second = &second_enclosure;
    int built = 0;
    // The signal carries no arguments and fires once for each enclosure added, here twice.
    engine::Connection counting = signal_bus().enclosure_built.connect([&] { ++built; });

    zoo.add_zoo_enclosure(1, {first, {64.0, 32.0}, nullptr, engine::Cell{3, 3}});
    zoo.add_zoo_enclosure(2, {second, {}, nullptr, {}});
    EXPECT_EQ(built, 2);
    // Adding ignores the entrance cell it was given, {3, 3} here. The entry starts without one
    // until update_zoo_enclosure supplies it, as happens below with {4, 2}.
    EXPECT_FALSE(zoo.zoo_enclosures().at(1).entrance_cell.has_value());

    const animal_resource* zebra = &content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);
    // An update overwrites the location, species and entrance cell of the existing entry together.
    // The species is kept as a pointer into the content tables, hence the pointer comparison
    // further down.
    zoo.update_zoo_enclosure(1, {first, {96.0, 48.0}, zebra, engine::Cell{4, 2}});
    const ZooEnclosureEntry& entry = zoo.zoo_enclosures().at(1);
    EXPECT_EQ(entry.node, first);
    EXPECT_EQ(entry.location, (engine::Vec2{96.0, 48.0}));
    EXPECT_EQ(entry.species, zebra);
    EXPECT_EQ(entry.entrance_cell, (engine::Cell{4, 2}));

    // Both enclosures are queued with the one to be removed in last place. Removing the entry must
    // also take its handle out of this list, or staff work could still be aimed at an enclosure
    // the zoo no longer has. The other handle has to survive.
    zoo.enclosures_needing_work = {second, first};
    zoo.remove_zoo_enclosure(1);
    EXPECT_FALSE(zoo.zoo_enclosures().contains(1));
    EXPECT_EQ(zoo.enclosures_needing_work, std::vector<engine::Handle<Enclosure>>{second});
    // Removing an unknown id is harmless, and enclosure 2 stays registered.
    zoo.remove_zoo_enclosure(1);  // gone already
    EXPECT_EQ(zoo.zoo_enclosures().size(), 1u);
}

// Iteration follows registration, not the ids: 5, 2, 9 and not 2, 5, 9. Registering id 2 again
// replaces its data, so its position becomes 25, but it neither moves to the end nor appears
// twice.
TEST_F(ZooManagerTest, ShopBuildingsKeepTheOrderOfRegistration) {
    ZooManager& zoo = zoo_manager();
    Building tags[3];
    zoo.add_eatery(5, {&tags[0], {10.0, 0.0}});
    zoo.add_eatery(2, {&tags[1], {20.0, 0.0}});
    zoo.add_eatery(9, {&tags[2], {30.0, 0.0}});
    zoo.add_eatery(2, {&tags[1], {25.0, 0.0}});  // registered again: keeps its place
    std::vector<int> ids;
    for (const auto& [id, entry] : zoo.eateries()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(zoo.eateries().find(2)->position, (engine::Vec2{25.0, 0.0}));

    zoo.remove_eatery(5);
    // Id 5 was an eatery a moment ago and is now a toilet. Each kind of shop building has its own
    // list, so the id must show up among the toilets and nowhere else.
    zoo.add_toilet(5, {&tags[0], {}});
    EXPECT_EQ(zoo.eateries().size(), 2u);
    EXPECT_TRUE(zoo.toilets().contains(5));
    EXPECT_TRUE(zoo.restaurants().empty());
}

// One call has to keep two records in step: the zoo's own list and the staff manager's list, which
// is grouped by station type and then by id. If removal cleared only one, staff could still be
// sent to a station that is gone.
TEST_F(ZooManagerTest, StationsAreListedWithTheStaffRosterToo) {
    ZooManager& zoo = zoo_manager();
    StaffStation keeper_building, studio_building;
    StaffStation* keeper_station = &keeper_building;
    StaffStation* studio = &studio_building;
    zoo.add_zookeeper_station(3, {keeper_station, {1.0, 2.0}});
    zoo.add_social_media_station(4, {studio, {3.0, 4.0}});

    const StaffManager::StationList& stations = staff_manager().station_list();
    EXPECT_EQ(stations.at(IdRefs::STATION_TYPES::ZOOKEEPER_STATION).at(3), keeper_station);
    EXPECT_EQ(stations.at(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING).at(4), studio);
    EXPECT_EQ(zoo.zookeeper_stations().find(3)->scene, keeper_station);

    zoo.remove_zookeeper_station(3);
    zoo.remove_social_media_station(4);
    EXPECT_TRUE(zoo.zookeeper_stations().empty());
    EXPECT_TRUE(zoo.social_media_stations().empty());
    // A station type may keep its key after its last station leaves, so the check is that each
    // remaining group is empty, not that the outer list is.
    for (const auto& [type, listed] : staff_manager().station_list()) EXPECT_TRUE(listed.empty());
}

TEST_F(ZooManagerTest, TheQuestGiverIsTheChiefZookeeper) {
    // Before a chief exists the answer is null, so callers have to check it.
    EXPECT_EQ(zoo_manager().get_quest_giver(IdRefs::QUEST_GIVERS::ZOOKEEPER_UNIQUE), nullptr);
    staff_manager().generate_chief_zookeeper();
    const Staff* chief = zoo_manager().get_quest_giver(IdRefs::QUEST_GIVERS::ZOOKEEPER_UNIQUE);
    ASSERT_NE(chief, nullptr);
    // Both pointers must name the same object: the roster owns the chief, and the quest giver is a
    // plain pointer to it, not a copy.
    EXPECT_EQ(chief, staff_manager().staff_list().at(IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE).at(0).get());
}

TEST_F(ZooManagerTest, VisitorsArriveAtOneOfTheGateSpots) {
    // Without gate spots there is no point to return, and the empty optional says so. The draws
    // below may dereference it only because spots have been set by then.
    EXPECT_FALSE(zoo_manager().get_entrance_point().has_value());
    zoo_manager().entrance_spots = {{-1300.0, 675.0}, {-1280.0, 690.0}};
    std::set<double> seen;
    // Fifty draws make a chance failure negligible: with an even choice between two spots, the
    // odds of never seeing one of them are 2 in 2^50.
    for (int draw = 0; draw < 50; ++draw) seen.insert(zoo_manager().get_entrance_point()->x);
    EXPECT_EQ(seen, (std::set<double>{-1300.0, -1280.0}));
}

// Passing levels

struct AdvancementLog {
    // The three lists grow together, one element per popup, so the same index describes the same
    // popup in each.
    std::vector<std::string> popups;
    std::vector<const milestone_resource*> records;
    // Money is read inside the popup handler, which is what lets a test tell whether the reward
    // was paid before or after the popup opened.
    std::vector<double> money_when_shown;
};

// Starts each test at the lowest level with an empty log. The milestone is loaded before the
// listener is connected, so nothing emitted by the load could end up in the log.
class PassLevelTest : public ZooManagerTest {
  protected:
    PassLevelTest() {
        zoo_manager().load_zoo_milestone(ZOO_LEVELS::VACANT_LOT);
        shown_ =
            signal_bus().open_popup_with_data.connect([this](const std::string& name, const PopupData& data) {
                log_.popups.push_back(name);
                log_.records.push_back(data.milestone);
                log_.money_when_shown.push_back(finance_manager().current_money());
            });
    }

    AdvancementLog log_;
    // Declared after log_, so it is destroyed first and the handler never outlives the lists it
    // writes to.
    engine::Connection shown_;
};

TEST_F(PassLevelTest, TheNextLevelShowsItselfThenGrantsItsRewardsAndUnlocks) {
    // Starting amounts are read first so that the rewards can be checked as differences, whatever
    // a new game begins with.
    const double money = finance_manager().current_money();
    const int passes = expedition_manager().expedition_passes;
    ASSERT_TRUE(zoo_manager().pass_level());

    const milestone_resource& park = content_manager().milestones.at(ZOO_LEVELS::NBHD_PARK);
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::NBHD_PARK);
    EXPECT_EQ(zoo_manager().current_zoo_milestone(), &park);
    EXPECT_EQ(log_.popups, std::vector<std::string>{"Advancement"});
    EXPECT_EQ(log_.records, std::vector<const milestone_resource*>{&park});
    // The money seen by the popup is still the old amount, so the popup opens before the reward is
    // paid. The record it receives is already that of the new level, not of the one just left.
    EXPECT_EQ(log_.money_when_shown.front(), money);

    EXPECT_EQ(finance_manager().current_money(), money + 3000.0);
    // The lookup gives a pointer to the amount, or null when no such income was booked, so the
    // assertion has to come before the dereference. It shows that the reward also enters the
    // month's statistics and is not just added to the balance.
    const double* reward =
        finance_manager().current_month_stats().income.find(IdRefs::PAYMENT_ADD_TYPES::REWARD);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(*reward, 3000.0);
    EXPECT_EQ(expedition_manager().expedition_passes, passes + 1);
    // Tickets are filled to their maximum, while passes grow by one from wherever they stood.
    EXPECT_EQ(expedition_manager().expedition_tickets(), ExpeditionManager::maximum_tickets);
    EXPECT_TRUE(research_manager().unlocked_eateries.contains(IdRefs::BUILDINGS::BAKERY_STALL));
    EXPECT_TRUE(research_manager().unlocked_products.contains(IdRefs::PRODUCTS::STICKERS));
    EXPECT_TRUE(research_manager().unlocked_trees.contains(IdRefs::TREE_SPECIES::ALDER));
}

TEST_F(PassLevelTest, StoreSlotsAndPassBuyingComeWithTheirLevels) {
    // Three passes lead from VACANT_LOT through NBHD_PARK and TOWN_GARDEN to URBAN_ZOO. The checks
    // in between pin each unlock to its level: after two passes the shop has its extra slot, but
    // passes can't be bought yet.
    const int slots = animal_storage_manager().store_animals_available_count;
    zoo_manager().pass_level();
    zoo_manager().pass_level();  // TOWN_GARDEN: one more animal in the shop
    EXPECT_EQ(animal_storage_manager().store_animals_available_count, slots + 1);
    EXPECT_FALSE(expedition_manager().pass_buying_allowed);
    zoo_manager().pass_level();  // URBAN_ZOO
    EXPECT_TRUE(expedition_manager().pass_buying_allowed);
    EXPECT_EQ(log_.popups.size(), 3u);
}

TEST_F(PassLevelTest, TheHighestLevelUnlocksNewGamePlusAndGoesNoFurther) {
    // Jumps to the level just below the top, so that one pass reaches it without earning every
    // level on the way.
    zoo_manager().set_zoo_level(ZOO_LEVELS::CONTINENTAL_CONSERVATORY);
    ASSERT_TRUE(zoo_manager().pass_level());
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::WORLD_CLASS_SANCTUARY);
    EXPECT_TRUE(game_manager().has_unlocked_new_game_plus);
    // The unlock belongs to the player and not to one save, so it has to reach the config file on
    // disk as well as the flag in memory.
    EXPECT_TRUE(std::filesystem::exists(user_root() / GlobalConfigManager::kConfigFile));

    // Read after the last reward was paid. The refused pass must leave this amount, the level and
    // the popup count as they are, and only log a message.
    const double money = finance_manager().current_money();
    engine::LogCapture log;
    EXPECT_FALSE(zoo_manager().pass_level());
    EXPECT_EQ(log.count("highest level"), 1);
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::WORLD_CLASS_SANCTUARY);
    EXPECT_EQ(finance_manager().current_money(), money);
    EXPECT_EQ(log_.popups.size(), 1u);

    time_manager().on_month_pass();  // no goals at the top: the monthly check does nothing
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::WORLD_CLASS_SANCTUARY);
}

// The monthly level check, with a first level whose goals a test can meet without a world.
class LevelCheckTest : public ::testing::Test {
  protected:
    // With the seed below, this fixed start time keeps a run independent of the machine's clock.
    static constexpr std::int64_t kUnixTime = 1798675200;

    LevelCheckTest() : services_(options()) { zoo_manager().load_zoo_milestone(ZOO_LEVELS::VACANT_LOT); }

    // The goals: two species, three animals, a conservation score of 10, and any concession income once
    // a month has closed. This meets the first two.
    void meet_the_animal_goals() {
        // Two zebras and a llama give exactly two species and three animals. The ids differ
        // because a repeated id within a species would not be counted.
        zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
        zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 2, nullptr);
        zoo_manager().add_animal(ANIMAL_SPECIES::LLAMA, 3, nullptr);
    }

  private:
    // Builds a private copy of the game data, replaces the goals of the first level in it and
    // points the services at that copy. The shared data folder is never written to. The fixture
    // relies on the first record being the level that VACANT_LOT loads.
    Services::Options options() {
        const std::filesystem::path data = folder_.path() / "data";
        std::filesystem::copy(ZOO_DATA_DIR, data, std::filesystem::copy_options::recursive);
        const std::filesystem::path levels = data / "content" / "milestones.json";
        std::ifstream level_file(levels);
        engine::Json records = engine::Json::parse(level_file);
        // The same path is opened for writing below, and some platforms refuse that or truncate
        // under the reader while it is still open.
        level_file.close();
        records["records"][0]["objectives"] = engine::Json::parse(
            R"({"HAVE_SPECIES_COUNT": 2, "HAVE_ANIMALS_COUNT": 3, "HAVE_MIN_ZOO_CONSERVATION": 10,
                "HAVE_MIN_CONCESSION_INCOME": 0})");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the services read it.
        std::ofstream(levels) << records.dump(2);

        std::filesystem::create_directories(folder_.path() / "user");
        Services::Options options;
        options.seed = 11;
        options.user_folders = engine::UserFolders::rooted_at(folder_.path() / "user");
        options.system_clock = std::make_unique<engine::FakeSystemClock>(kUnixTime);
        options.data_dir = data;
        return options;
    }

    // Must stay above services_: members are built in this order, and the options() call that
    // initialises services_ already uses the folder. On the way down the services are destroyed
    // first, while their folder object still exists.
    TempFolder folder_;
    Services services_;
};

TEST_F(LevelCheckTest, TheLevelRisesOnceAtTheMonthWhenTheLastGoalIsMet) {
    // Four month ends follow. The first two leave the level alone because the conservation score
    // is still short, the third comes after that score is set and raises it, and the fourth shows
    // that one success raises it only once.
    meet_the_animal_goals();
    time_manager().on_month_pass();
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::VACANT_LOT);

    {
        // Conservation fails first, and the concession goal after it is still asked.
        engine::LogCapture log;
        time_manager().on_month_pass();
        EXPECT_EQ(log.count("CONCESSION INCOME"), 1);
    }
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::VACANT_LOT);

    // The score equals the goal of 10, so reaching a minimum exactly is enough. Setting it does
    // not raise the level by itself; the next month end does.
    conservation_manager().set_conservation_score(10);
    time_manager().on_month_pass();
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::NBHD_PARK);
    time_manager().on_month_pass();  // the park's own goals are far off
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::NBHD_PARK);
}

TEST_F(LevelCheckTest, AMonthEndingDuringASpeechSkipsTheCheck) {
    meet_the_animal_goals();
    time_manager().on_month_pass();  // a month has closed for the concession goal
    ASSERT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::VACANT_LOT);
    conservation_manager().set_conservation_score(10);

    // All goals are met by now, so this flag is the only thing that can hold the level back.
    game_manager().is_screen_busy = true;
    time_manager().on_month_pass();
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::VACANT_LOT);
    game_manager().is_screen_busy = false;
    // A skipped check is not lost for good: the goals are still met, and the next month end with a
    // free screen raises the level.
    time_manager().on_month_pass();
    EXPECT_EQ(zoo_manager().zoo_level(), ZOO_LEVELS::NBHD_PARK);
}

// The save block

TEST_F(ZooManagerTest, TheSaveBlockComesBackThroughJsonText) {
    ZooManager& zoo = zoo_manager();
    zoo.zoo_name = "Savanna Gardens";
    // Each counter is advanced by a different amount, so two keys swapped in saving or loading
    // would show up as a difference.
    for (int i = 0; i < 3; ++i) zoo.generate_enclosure_id();
    for (int i = 0; i < 12; ++i) zoo.generate_animal_id();
    for (int i = 0; i < 5; ++i) zoo.generate_building_id();
    for (int i = 0; i < 40; ++i) zoo.generate_scenery_id();
    for (int i = 0; i < 9; ++i) zoo.generate_peep_group_id();
    zoo.update_entrance_price(17.5);
    zoo.zoo_entrance_open = true;
    zoo.set_zoo_level(ZOO_LEVELS::URBAN_ZOO);
    zoo.starting_zoo_expedition = IdRefs::EXPEDITIONS::SAVANNA;
    zoo.is_sandbox = true;
    zoo.zoo_world_position = {412.5, -96.0};
    const engine::Json saved = zoo.to_dict();

    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    // The comparison covers the order of the keys as well as their names, so adding, renaming or
    // moving a field in the save block fails here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"zoo_name", "next_enclosure_id", "next_animal_id", "next_building_id",
                                        "next_scenery_id", "entrance_price", "zoo_entrance_open", "zoo_level",
                                        "starting_zoo_expedition", "is_everything_unlocked", "is_sandbox",
                                        "zoo_world_position", "next_peep_group_id"}));
    // A position is stored as text, and a whole number loses its decimals: -96.0 is written as
    // -96.
    EXPECT_EQ(saved["zoo_world_position"], "(412.5, -96)");

    // Numbers come back from the file as reals.
    engine::Json from_file = engine::Json::parse(saved.dump());
    for (const char* key : {"next_enclosure_id", "next_animal_id", "zoo_level", "next_peep_group_id"}) {
        from_file[key] = from_file[key].get<double>();
    }
    // Resets the manager first, so whatever matches after loading must have come from the block
    // and not from values left in memory.
    signal_bus().exiting_game_scene.emit();
    zoo.load_from_dict(from_file);

    EXPECT_EQ(zoo.to_dict(), saved);
    // The milestone is not among the saved keys, so loading has to look it up again from the
    // level.
    EXPECT_EQ(zoo.current_zoo_milestone(), &content_manager().milestones.at(ZOO_LEVELS::URBAN_ZOO));
    // These come last because asking for an id moves the counter, which would spoil the comparison
    // above. Three enclosures used 1 to 3, so 4 is next; nine groups used 0 to 8, so 9 is next.
    EXPECT_EQ(zoo.generate_enclosure_id(), 4);
    EXPECT_EQ(zoo.generate_peep_group_id(), 9);
}

TEST_F(ZooManagerTest, AnOldBlockTakesTheDefaults) {
    engine::Json block = engine::Json::parse(
        R"({"next_enclosure_id": 0, "next_animal_id": 0, "next_building_id": 0, "next_scenery_id": 0})");
    engine::LogCapture log;
    zoo_manager().load_from_dict(block);
    // A missing key is normal in an older save and must be filled in silently, unlike a key with a
    // bad value, which is logged.
    EXPECT_TRUE(log.lines().empty());

    const ZooManager& zoo = zoo_manager();
    EXPECT_EQ(zoo.zoo_name, "Zoo Name");
    EXPECT_EQ(zoo.entrance_price(), 10.0);
    // This default differs from a new zoo, which starts closed: a save without the key loads as
    // open.
    EXPECT_TRUE(zoo.zoo_entrance_open);
    EXPECT_EQ(zoo.zoo_level(), ZOO_LEVELS::VACANT_LOT);
    EXPECT_EQ(zoo.current_zoo_milestone(), &content_manager().milestones.at(ZOO_LEVELS::VACANT_LOT));
    EXPECT_EQ(zoo.starting_zoo_expedition, IdRefs::EXPEDITIONS::PANTANAL_EXPLORATION);
    EXPECT_FALSE(zoo.is_everything_unlocked);
    EXPECT_FALSE(zoo.is_sandbox);
    // The generated position has to be the same on each call, or this comparison could not hold.
    EXPECT_EQ(zoo.zoo_world_position, zoo.generate_zoo_world_position());
    EXPECT_EQ(zoo.next_peep_group_id(), 0);
}

// Restored groups report their ids before the block is loaded. Without a saved counter, the next
// id is one past the highest of them, 11 + 1 = 12, whatever order they came in. Starting again at
// 0 would hand out ids that are in use.
TEST_F(ZooManagerTest, ASaveWithoutTheGroupCounterMovesPastTheRestoredGroups) {
    for (const int id : {4, 11, 2}) zoo_manager().register_restored_peep_group_id(id);
    zoo_manager().load_from_dict(engine::Json::parse(
        R"({"next_enclosure_id": 0, "next_animal_id": 0, "next_building_id": 0, "next_scenery_id": 0})"));
    EXPECT_EQ(zoo_manager().generate_peep_group_id(), 12);
}

TEST_F(ZooManagerTest, BadValuesAreLoggedAndReplacedSafely) {
    ZooManager& zoo = zoo_manager();
    Enclosure enclosure;
    // The world rebuilt before the block: enclosure 7, building 12 and stored animal 30 keep their ids.
    zoo.add_zoo_enclosure(7, {&enclosure, {}, nullptr, {}});
    // Only the key matters for the counter: a null building still reserves 12, so the next id is
    // 13.
    zoo.zoo_buildings[12] = nullptr;
    auto stored = animal_storage_manager().create_animal(content_manager().animals.at(ANIMAL_SPECIES::ZEBRA),
                                                         IdRefs::ANIMAL_SOURCES::STORE);
    // The id has to be set while this pointer still owns the animal; the next statement moves it
    // into the storage.
    stored->id = 30;
    animal_storage_manager().add_animal_data(std::move(stored), false);

    const engine::Json block = engine::Json::parse(R"({
        "zoo_name": 5, "next_enclosure_id": "seven", "next_animal_id": 2.5, "next_scenery_id": -4,
        "entrance_price": -30.0, "zoo_entrance_open": "yes", "zoo_level": 42, "starting_zoo_expedition": -1,
        "is_everything_unlocked": 1, "is_sandbox": null, "zoo_world_position": 17, "next_peep_group_id": "x"})");
    engine::LogCapture log;
    zoo.load_from_dict(block);
    // The block has twelve keys, each with a bad value, and each must leave at least one line in
    // the log.
    EXPECT_GE(log.lines().size(), 12u);

    EXPECT_EQ(zoo.zoo_name, "Zoo Name");
    // Bad counters are rebuilt from what already exists: past enclosure 7, stored animal 30 and
    // building 12. Nothing was restored for scenery or groups, so those return to their first ids,
    // 1 and 0.
    EXPECT_EQ(zoo.generate_enclosure_id(), 8);
    EXPECT_EQ(zoo.generate_animal_id(), 31);
    EXPECT_EQ(zoo.generate_building_id(), 13);
    EXPECT_EQ(zoo.generate_scenery_id(), 1);
    EXPECT_EQ(zoo.generate_peep_group_id(), 0);
    // A number of the right type but out of range is clamped, so -30 becomes 0 and not the default
    // price of 10.
    EXPECT_EQ(zoo.entrance_price(), 0.0);
    EXPECT_TRUE(zoo.zoo_entrance_open);
    EXPECT_EQ(zoo.zoo_level(), ZOO_LEVELS::VACANT_LOT);
    EXPECT_NE(zoo.current_zoo_milestone(), nullptr);
    EXPECT_EQ(zoo.starting_zoo_expedition, IdRefs::EXPEDITIONS::PANTANAL_EXPLORATION);
    // The block holds the number 1, which is not accepted as true; only a real boolean counts.
    EXPECT_FALSE(zoo.is_everything_unlocked);
    EXPECT_FALSE(zoo.is_sandbox);
    EXPECT_EQ(zoo.zoo_world_position, zoo.generate_zoo_world_position());

    engine::LogCapture not_an_object;
    zoo.load_from_dict(engine::Json::array());
    EXPECT_EQ(not_an_object.count("not an object"), 1);
}

TEST_F(ZooManagerTest, LeavingTheGameLeavesNoTrace) {
    // Taken before anything changes, as the reference for the state after leaving.
    const engine::Json fresh = zoo_manager().to_dict();
    ZooManager& zoo = zoo_manager();
    Enclosure enclosure;
    Building restaurant;
    zoo.zoo_name = "Old Zoo";
    zoo.generate_enclosure_id();
    zoo.generate_peep_group_id();
    zoo.set_zoo_level(ZOO_LEVELS::CITY_ZOO);
    zoo.update_entrance_price(3.0);
    zoo.set_peep_count(12);
    zoo.is_everything_unlocked = true;
    zoo.is_sandbox = true;
    zoo.zoo_entrance_open = true;
    zoo.add_zoo_enclosure(1, {&enclosure, {}, nullptr, {}});
    zoo.enclosures_needing_work.push_back(&enclosure);
    zoo.add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    zoo.add_restaurant(2, {&restaurant, {}});
    zoo.zoo_buildings[2] = nullptr;
    zoo.entrance_spots.push_back({1.0, 1.0});
    // Moves the perceived value away from the 10.0 expected after the reset. Without a change
    // here, that later check would prove nothing.
    score_manager().set_star_score(0.0);
    zoo.calculate_entrance_perceived_value();

    // The manager resets itself in answer to this signal; no reset method is called on it.
    signal_bus().exiting_game_scene.emit();

    // This covers only the saved fields. Registries, counts, the milestone and the perceived value
    // are not in the block and are checked one by one below.
    EXPECT_EQ(zoo.to_dict(), fresh);
    EXPECT_EQ(zoo.current_zoo_milestone(), nullptr);
    EXPECT_EQ(zoo.entrance_perceived_value(), 10.0);
    EXPECT_EQ(zoo.peep_count(), 0);
    EXPECT_EQ(zoo.animal_count(), 0);
    EXPECT_TRUE(zoo.zoo_enclosures().empty());
    EXPECT_TRUE(zoo.enclosures_needing_work.empty());
    EXPECT_TRUE(zoo.zoo_animals().empty());
    EXPECT_TRUE(zoo.restaurants().empty());
    EXPECT_TRUE(zoo.zoo_buildings.empty());
    EXPECT_TRUE(zoo.entrance_spots.empty());
    EXPECT_EQ(zoo.generate_enclosure_id(), 1);
}

}  // namespace
}  // namespace zoo

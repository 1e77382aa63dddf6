/*
 * Checks how game content is read from a folder of JSON files, one for each kind of record, and
 * how the colour palette is read from its own file. A fixture writes a complete valid folder; a
 * test then overwrites or removes single files, loads the folder, and examines the catalogues, the
 * returned error list and the captured log. Problems in the files come back as error texts naming
 * file, record and field, whereas failed lookups after loading give null and a log line. The exact
 * wording of both is part of what is checked.
 */
#include "core/content_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/color_refs.h"
#include "engine/log.h"

namespace zoo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// A content folder in a temporary directory: every kind's file, each with a small valid set of records
// that refer to one another, until a test replaces one.
class ContentFixture {
  public:
    // mkdtemp replaces the six X characters inside the string itself, so the pattern has to be a
    // writable local. The name it makes is unique, which keeps tests that run at the same time out
    // of each other's files. The returned pointer refers to that local string, so the path is
    // copied into the member before the string goes.
    ContentFixture() {
        std::string pattern = (fs::temp_directory_path() / "zoo_content_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        for (const auto& [kind, records] : valid_records()) set(kind, records);
    }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // used it.
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;
    ~ContentFixture() { fs::remove_all(folder_); }

    // Replaces the records of `kind` with `records`, a JSON list.
    void set(const std::string& kind, const std::string& records) {
        // The text is pasted in unchecked, which lets a test pass something that is not a list, or
        // not even JSON.
        write(kind + ".json", "{\"records\": " + records + "}");
    }
    // Opening the stream empties an existing file, so this replaces rather than appends. The
    // stream is a temporary that closes at the end of the statement, so the text is on disk before
    // a load reads it.
    void write(const std::string& file, const std::string& text) { std::ofstream(folder_ / file) << text; }

    const fs::path& folder() const { return folder_; }

  private:
    // The records depend on one another: the lion names the acacia, the savanna and the first zoo
    // level name the lion, and the first quest names the second. A test that replaces one kind
    // must keep the ids and names the others use if it wants a load without errors. Kinds with an
    // empty list still get a file, because a missing file is itself an error.
    static std::map<std::string, std::string> valid_records() {
        return {
            {"animals",
             R"([{"name": "lion", "tr_name": "ANIMAL_AFRICAN_LION", "id": "AFRICAN_LION", "cost": 5000,
                "base_speed": 32, "run_speed": 96, "favorite_tree": "ACACIA", "terrain_preference": {"SAVANNA": 60, "DIRT": 25},
                "look": {"body": "big_cat", "size": 1.1, "primary": "#c8a060", "secondary": "#e8d0a0",
                         "accent": "#5a3a1a", "pattern": "plain", "male_feature": "mane"}}])"},
            {"trees", R"([{"name": "acacia", "tr_name": "TREE_ACACIA", "biomes": ["SAVANNA"], "cost": 50,
                "id": "ACACIA", "texture_x": 0, "vegetation_weight": 0.4,
                "look": {"crown": "flat_top", "height": 90, "crown_color": "#557733", "trunk_color": "#664422",
                         "accent_color": "#88aa44"}}])"},
            {"vegetation",
             R"([{"name": "short_grass", "tr_name": "PLANT_SHORT_GRASS", "cost": 5, "atlas_x": 0,
                "id": "SHORT_GRASS", "vegetation_weight": 0.05,
                "look": {"shape": "grass_tuft", "height": 12, "color": "#77aa44", "accent": "#99cc55"}}])"},
            {"terrains", R"([{"name": "grass", "tr_name": "TERRAIN_GRASS", "id": "GRASS", "atlas": [0, 0],
                "look": {"color": "#6fa84a", "speckle": "#5a9038", "pattern": "grass"}}])"},
            {"eateries", R"([{"name": "ice_cream_stall", "tr_name": "BUILDING_ICE_CREAM_STALL",
                "id": "ICE_CREAM_STALL", "building_menu": "EATERY", "size": [2, 2], "building_cost": 1500,
                "base_maintenance": 50, "is_shop": true, "building_type": "EATERY",
                "possible_products": ["ICE_CREAM_CONE"],
                "look": {"style": "stall", "roof": "#ff88aa", "wall": "#ffffff", "accent": "#88ccff"}}])"},
            {"products", R"([{"name": "ice_cream_cone", "id": "ICE_CREAM_CONE", "category": "FOOD",
                "type": "ICE_CREAM", "tr_name": "PRODUCT_ICE_CREAM_CONE", "base_sell_value": 4,
                "perceived_value": 5, "product_level": 1, "stock_cost": 1.5, "max_stock": 50, "maintenance": 10,
                "look": {"shape": "cone", "color": "#f5e0b0", "accent": "#ff99bb"}}])"},
            {"expeditions", R"([{"name": "savanna", "id": "SAVANNA", "tr_name": "EXPEDITION_SAVANNA",
                "possible_animals": ["AFRICAN_LION"], "possible_unlocks": ["trees/acacia", "products/ice_cream_cone"],
                "starting_trees": ["ACACIA"], "starting_vegetation": ["SHORT_GRASS"],
                "main_terrain": "GRASS", "secondary_terrain": "GRASS",
                "look": {"icon": "globe", "color": "#d9a441"}}])"},
            {"milestones",
             R"([{"name": "vacant_lot", "id": "VACANT_LOT", "milestone_name": "ZOO_LEVEL_VACANT_LOT",
                "objectives": {"BUILD_PATHS": 10, "BUILD_ENCLOSURE": 1}, "rewards": {"MONEY": 2000},
                "unlocks": ["animals/lion", "eateries/ice_cream_stall"]}])"},
            {"quests", R"([
                {"name": "tutorial_pathing", "id": "TUTORIAL_PATHING", "is_tutorial_quest": true,
                 "next_quest": "quests/tutorial_enclosure", "objectives": {"BUILD_PATHS": 10},
                 "introduction_dialogue": ["QUEST_TUTORIAL_PATHING_INTRO_1"],
                 "has_start_callback": true, "quest_start_callback": "highlight_path_construction"},
                {"name": "tutorial_enclosure", "id": "TUTORIAL_ENCLOSURE", "is_tutorial_quest": true}])"},
            {"restaurants", "[]"},
            {"services", "[]"},
            {"administration", "[]"},
            {"shops", "[]"},
            {"decorations", "[]"},
            {"fixtures", "[]"},
            {"paths", "[]"},
            {"fences", "[]"},
            {"shelters", "[]"},
            {"lakes", "[]"},
            {"rocks", "[]"},
            {"marketing_campaigns", "[]"},
            {"marketing_focuses", "[]"},
        };
    }

    // Owned by this object: created in the constructor and deleted with everything in it by the
    // destructor.
    fs::path folder_;
};

// Lists record paths in the order the catalogue iterates, so a test can check order and content in
// one comparison.
template <typename Map>
std::vector<std::string> paths_in_order(const Map& map) {
    std::vector<std::string> paths;
    for (const auto& record : map) paths.push_back(record.path);
    return paths;
}

TEST(ContentManager, LoadsRecordsAndResolvesTheirReferences) {
    ContentFixture fixture;
    ContentManager content;
    const ContentLoadReport report = content.load_all_resources(fixture.folder());
    // Everything below reads records out of the catalogues, so the test stops here when the load
    // was not free of errors.
    ASSERT_THAT(report.errors, IsEmpty());

    const animal_resource& lion = content.animals.at(IdRefs::ANIMAL_SPECIES::AFRICAN_LION);
    EXPECT_EQ(lion.path, "animals/lion");
    EXPECT_EQ(lion.cost, 5000.0);
    EXPECT_EQ(lion.months_of_pregnancy, 5);  // the class default where the file says nothing
    EXPECT_EQ(lion.look.body, AnimalBody::BIG_CAT);
    EXPECT_EQ(lion.look.male_feature, MaleFeature::MANE);
    // The text "#c8a060" in the file has to arrive as the same colour value, with no alpha given.
    EXPECT_EQ(lion.look.primary, engine::Color::hex(0xc8a060));
    ASSERT_EQ(lion.terrain_preference.size(), 2u);
    EXPECT_EQ(lion.terrain_preference.begin()->first, IdRefs::TERRAIN_TYPES::SAVANNA);  // file order
    // Looking up by key must work as well as walking in file order, and the whole number 25 in the
    // file is read as 25.0.
    EXPECT_EQ(*lion.terrain_preference.find(IdRefs::TERRAIN_TYPES::DIRT), 25.0);
    // The acacia record has no such field, so this is the default list with the single entry 0.
    EXPECT_THAT(content.trees.at(IdRefs::TREE_SPECIES::ACACIA).possible_y, ElementsAre(0));

    const expedition_resource& savanna = content.expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
    // Comparing addresses shows that a reference points at the record inside the catalogue, not at
    // a copy of it. The file names GRASS by id, and the load turns that into this pointer.
    EXPECT_EQ(savanna.main_terrain, &content.terrains.at(IdRefs::TERRAIN_TYPES::GRASS));
    EXPECT_THAT(savanna.starting_trees, ElementsAre(&content.trees.at(IdRefs::TREE_SPECIES::ACACIA)));
    // This list names its records by path, such as "trees/acacia", and may mix kinds; the order of
    // the file is kept.
    EXPECT_THAT(savanna.possible_unlocks,
                ElementsAre(&content.trees.at(IdRefs::TREE_SPECIES::ACACIA),
                            &content.products.at(IdRefs::PRODUCTS::ICE_CREAM_CONE)));
    EXPECT_THAT(content.milestones.at(IdRefs::ZOO_LEVELS::VACANT_LOT).unlocks,
                ElementsAre(&lion, &content.eateries.at(IdRefs::BUILDINGS::ICE_CREAM_STALL)));
    ASSERT_EQ(content.quests.size(), 2u);
    // The first quest refers forward to one that comes later in the same file, so the link can
    // only be made once both records are in their final places.
    EXPECT_EQ(content.quests[0].next_quest, &content.quests[1]);
    // A quest that names no successor ends the chain with null, and that is not an error.
    EXPECT_EQ(content.quests[1].next_quest, nullptr);

    // The load also reports each place where a translation key is used; the search picks out the
    // lion's entry, and its location text must lead back to file, record and field.
    const auto lion_name = [](const TranslationKeyUse& use) { return use.key == "ANIMAL_AFRICAN_LION"; };
    const auto use = std::ranges::find_if(report.translation_keys, lion_name);
    ASSERT_NE(use, report.translation_keys.end());
    EXPECT_EQ(use->where, "animals.json: lion: field 'tr_name'");
}

// Three records go in and two come out. The capybaras share an id, so the second takes over the
// first one's slot ahead of the lion, instead of being added behind it.
TEST(ContentManager, LaterRecordWithTheSameIdTakesTheEarliersPlace) {
    ContentFixture fixture;
    // Holds fields without the enclosing braces, since each record below puts its own name and id
    // in front and closes the object itself. All three can share it because only identity and
    // order matter here.
    const std::string look = R"("base_speed": 25, "run_speed": 50, "look": {"body": "rodent", "size": 0.5,
        "primary": "#8a6a4a", "secondary": "#a08060", "accent": "#302010", "pattern": "plain"})";
    // The lion stays in the list because the savanna and the zoo level refer to it; without it the
    // check for an empty error list would not hold.
    fixture.set(
        "animals",
        std::string("[") + R"({"name": "first_capybara", "tr_name": "ANIMAL_CAPYBARA", "id": "CAPYBARA", )" +
            look + "}, " + R"({"name": "lion", "tr_name": "ANIMAL_AFRICAN_LION", "id": "AFRICAN_LION", )" +
            look + "}, " + R"({"name": "second_capybara", "tr_name": "ANIMAL_CAPYBARA", "id": "CAPYBARA", )" +
            look + "}]");
    ContentManager content;
    // The capture has to begin before the load, as the replacement is logged while loading. A
    // repeated id is only logged, unlike a repeated name, which is reported as an error.
    engine::LogCapture log;
    ASSERT_THAT(content.load_all_resources(fixture.folder()).errors, IsEmpty());

    EXPECT_THAT(paths_in_order(content.animals), ElementsAre("animals/second_capybara", "animals/lion"));
    EXPECT_EQ(content.animals.at(IdRefs::ANIMAL_SPECIES::CAPYBARA).path, "animals/second_capybara");
    EXPECT_EQ(log.count("animals/second_capybara replaces animals/first_capybara"), 1);
    // The replaced record is gone from the catalogue, path included.
    EXPECT_EQ(content.record_at("animals/first_capybara"), nullptr);
}

TEST(ContentManager, PathsResolveThroughTheIndexOnly) {
    ContentFixture fixture;
    ContentManager content;
    ASSERT_THAT(content.load_all_resources(fixture.folder()).errors, IsEmpty());
    const animal_resource& lion = content.animals.at(IdRefs::ANIMAL_SPECIES::AFRICAN_LION);

    // Without a kind given, the lookup accepts a record of whichever kind lies at the path; with
    // one, as on the next line, the record must also be of that kind.
    EXPECT_EQ(content.find_by_path("animals/lion"), &lion);
    EXPECT_EQ(content.find_by_path<animal_resource>("animals/lion"), &lion);
    EXPECT_EQ(content.find_by_path<quest_res>("quests/tutorial_enclosure"), &content.quests[1]);

    // Started after the successful lookups, so the exact list of lines at the end holds nothing
    // but the failures that follow.
    engine::LogCapture log;
    // The record exists but is an animal, so the typed lookup refuses it with null instead of
    // returning a pointer of the wrong type. Its log line differs from the one for an unknown
    // path.
    EXPECT_EQ(content.find_by_path<tree_resource>("animals/lion"), nullptr);
    EXPECT_EQ(content.find_by_path("animals/unicorn"), nullptr);
    // A save naming a file is not a way into the file system.
    EXPECT_EQ(content.find_by_path((fixture.folder() / "animals.json").string()), nullptr);
    EXPECT_EQ(content.find_by_path("animals/lion.json"), nullptr);
    // The second argument says who is asking, and it opens the log line, so a bad id in a save can
    // be traced to the stored animal.
    EXPECT_EQ(content.animals.find(IdRefs::ANIMAL_SPECIES::JAGUAR, "save: stored animal 4"), nullptr);
    // Each failed lookup logs exactly one line, in the order of the calls; an extra, missing or
    // reworded message breaks this comparison.
    EXPECT_THAT(
        log.lines(),
        ElementsAre("content: the record at path 'animals/lion' is not of the kind asked for",
                    "content: no record at path 'animals/unicorn'",
                    "content: no record at path '" + (fixture.folder() / "animals.json").string() + "'",
                    "content: no record at path 'animals/lion.json'",
                    "save: stored animal 4: no animals record with id JAGUAR"));
}

// One defect and the message it must cause: `records` replaces the file of `kind`, while the rest
// of the folder stays valid. The label names the case when a check fails.
struct BrokenCase {
    std::string label;
    std::string kind;
    std::string records;
    // Compared as a prefix only, so a message may go on with details that are not fixed here, such
    // as what the JSON parser says after "not valid JSON: ".
    std::string expected_error;
};

TEST(ContentManager, ReportsEachBrokenFieldWithFileRecordAndField) {
    // A valid look without braces or a trailing comma, for the cases whose defect lies in another
    // field. Cases about the look itself write their own or leave it out.
    const std::string lion_look = R"("look": {"body": "big_cat", "size": 1.1, "primary": "#c8a060",
        "secondary": "#e8d0a0", "accent": "#5a3a1a", "pattern": "plain"})";
    // The fields are pasted straight after the comma that follows the translation key, so the
    // argument must not be empty, must not begin with a comma, and must separate its own fields.
    const auto lion_record = [](const std::string& fields) {
        return R"({"name": "lion", "tr_name": "ANIMAL_AFRICAN_LION", )" + fields + "}";
    };
    // Wraps the single record in a list; the duplicate name case uses the inner helper directly
    // because it needs two records in one list.
    const auto lion = [&](const std::string& fields) { return "[" + lion_record(fields) + "]"; };
    // Positions in messages count from 1: in ["SAVANNA", "MOON"] the bad entry is item 2. A record
    // with no usable name is called by position instead, so "African Lion" appears as record 1.
    // Limits are tested at or past their edge: an animation scale of exactly 2.0 is already
    // refused, and 3000000000 is a whole number but exceeds the 2147483647 that a signed 32-bit
    // integer can hold. Two lions with different ids still clash, because the name makes the path.
    const std::vector<BrokenCase> cases = {
        {"missing required field", "animals", lion(lion_look), "animals.json: lion: field 'id': missing"},
        {"wrong type", "animals", lion(R"("id": "AFRICAN_LION", "cost": "cheap", )" + lion_look),
         "animals.json: lion: field 'cost': expected a number"},
        {"enum written as a number", "animals", lion(R"("id": 17, )" + lion_look),
         "animals.json: lion: field 'id': expected a member name"},
        {"unknown enum member", "animals", lion(R"("id": "LION", )" + lion_look),
         "animals.json: lion: field 'id': unknown name 'LION'"},
        {"unknown member in a list", "trees",
         R"([{"name": "acacia", "tr_name": "TREE_ACACIA", "biomes": ["SAVANNA", "MOON"], "cost": 50,
              "id": "ACACIA", "texture_x": 0, "vegetation_weight": 0.4,
              "look": {"crown": "flat_top", "height": 90, "crown_color": "#557733", "trunk_color": "#664422",
                       "accent_color": "#88aa44"}}])",
         "trees.json: acacia: field 'biomes': item 2: unknown name 'MOON'"},
        {"reference to a missing record", "animals",
         lion(R"("id": "AFRICAN_LION", "favorite_tree": "BAOBAB", )" + lion_look),
         "animals.json: lion: field 'favorite_tree': no trees record with id BAOBAB"},
        {"unknown look shape word", "animals",
         lion(R"("id": "AFRICAN_LION", "look": {"body": "dragon", "size": 1.1, "primary": "#c8a060",
              "secondary": "#e8d0a0", "accent": "#5a3a1a", "pattern": "plain"})"),
         "animals.json: lion: field 'look.body': unknown shape word 'dragon'"},
        {"bad colour", "animals",
         lion(R"("id": "AFRICAN_LION", "look": {"body": "big_cat", "size": 1.1, "primary": "c8a060",
              "secondary": "#e8d0a0", "accent": "#5a3a1a", "pattern": "plain"})"),
         "animals.json: lion: field 'look.primary': expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"missing look", "animals", lion(R"("id": "AFRICAN_LION")"),
         "animals.json: lion: field 'look': missing"},
        {"misspelt field", "animals", lion(R"("id": "AFRICAN_LION", "cots": 10, )" + lion_look),
         "animals.json: lion: field 'cots': unknown field"},
        {"duplicate name", "animals",
         "[" + lion_record(R"("id": "AFRICAN_LION", )" + lion_look) + ", " +
             lion_record(R"("id": "JAGUAR", )" + lion_look) + "]",
         "animals.json: lion: duplicate name"},
        {"name not in lower snake case", "animals", R"([{"name": "African Lion"}])",
         "animals.json: record 1: field 'name': 'African Lion' is not lower snake case"},
        {"lower-case translation key", "animals", R"([{"name": "lion", "tr_name": "animal_lion",
              "id": "AFRICAN_LION", )" + lion_look + "}]",
         "animals.json: lion: field 'tr_name': 'animal_lion' is not an upper-case translation key"},
        {"unknown quest callback", "quests",
         R"([{"name": "tutorial_pathing", "id": "TUTORIAL_PATHING", "has_start_callback": true,
              "quest_start_callback": "dance"}])",
         "quests.json: tutorial_pathing: field 'quest_start_callback': 'dance' is not a known start "
         "callback"},
        {"next quest that does not exist", "quests",
         R"([{"name": "tutorial_pathing", "id": "TUTORIAL_PATHING", "next_quest": "quests/tutorial_flying"}])",
         "quests.json: tutorial_pathing: field 'next_quest': no record at 'quests/tutorial_flying'"},
        {"next quest of another kind", "quests",
         R"([{"name": "tutorial_pathing", "id": "TUTORIAL_PATHING", "next_quest": "animals/lion"}])",
         "quests.json: tutorial_pathing: field 'next_quest': 'animals/lion' is a record of another kind"},
        {"level unlock that does not exist", "milestones",
         R"([{"name": "vacant_lot", "id": "VACANT_LOT", "milestone_name": "ZOO_LEVEL_VACANT_LOT",
              "unlocks": ["animals/unicorn"]}])",
         "milestones.json: vacant_lot: field 'unlocks': no record at 'animals/unicorn'"},
        {"region without species", "expeditions",
         R"([{"name": "savanna", "id": "SAVANNA", "tr_name": "EXPEDITION_SAVANNA", "possible_animals": [],
              "starting_trees": ["ACACIA"], "starting_vegetation": ["SHORT_GRASS"], "main_terrain": "GRASS",
              "secondary_terrain": "GRASS", "look": {"icon": "globe", "color": "#d9a441"}}])",
         "expeditions.json: savanna: field 'possible_animals': must name at least one record"},
        {"building in the list of another menu", "eateries",
         R"([{"name": "ice_cream_stall", "tr_name": "BUILDING_ICE_CREAM_STALL", "id": "ICE_CREAM_STALL",
              "building_menu": "SHOPS", "size": [2, 2], "building_cost": 1500, "base_maintenance": 50,
              "building_type": "EATERY",
              "look": {"style": "stall", "roof": "#ff88aa", "wall": "#ffffff", "accent": "#88ccff"}}])",
         "eateries.json: ice_cream_stall: field 'building_menu': a building in eateries.json must have the "
         "menu "
         "EATERY"},
        {"whole number given a text", "animals",
         lion(R"("id": "AFRICAN_LION", "months_of_pregnancy": "five", )" + lion_look),
         "animals.json: lion: field 'months_of_pregnancy': expected a whole number"},
        {"whole number given a fraction", "animals",
         lion(R"("id": "AFRICAN_LION", "months_of_pregnancy": 4.5, )" + lion_look),
         "animals.json: lion: field 'months_of_pregnancy': expected a whole number"},
        {"whole number too large", "animals",
         lion(R"("id": "AFRICAN_LION", "months_of_pregnancy": 3000000000, )" + lion_look),
         "animals.json: lion: field 'months_of_pregnancy': expected a whole number"},
        {"flag given a number", "animals", lion(R"("id": "AFRICAN_LION", "can_swim": 1, )" + lion_look),
         "animals.json: lion: field 'can_swim': expected true or false"},
        {"list given an object", "trees",
         R"([{"name": "acacia", "tr_name": "TREE_ACACIA", "biomes": {"SAVANNA": 1}, "id": "ACACIA",
              "look": {"crown": "flat_top", "height": 90, "crown_color": "#557733", "trunk_color": "#664422",
                       "accent_color": "#88aa44"}}])",
         "trees.json: acacia: field 'biomes': expected a list"},
        {"object keyed by names given a list", "animals",
         lion(R"("id": "AFRICAN_LION", "terrain_preference": ["SAVANNA"], )" + lion_look),
         "animals.json: lion: field 'terrain_preference': expected an object keyed by member names"},
        {"no colour variation", "animals",
         lion(R"("id": "AFRICAN_LION", "possible_sprite_variations": 0, )" + lion_look),
         "animals.json: lion: field 'possible_sprite_variations': must be at least 1"},
        {"animation period of 0", "animals",
         lion(R"("id": "AFRICAN_LION", "animation_speed_scale": 2.0, )" + lion_look),
         "animals.json: lion: field 'animation_speed_scale': must be below 2"},
        {"walking speed left out", "animals", lion(R"("id": "AFRICAN_LION", "run_speed": 90, )" + lion_look),
         "animals.json: lion: field 'base_speed': must be above 0"},
        {"negative running speed", "animals",
         lion(R"("id": "AFRICAN_LION", "base_speed": 30, "run_speed": -5, )" + lion_look),
         "animals.json: lion: field 'run_speed': must be above 0"},
        {"negative herd", "animals", lion(R"("id": "AFRICAN_LION", "minimum_herd_size": -1, )" + lion_look),
         "animals.json: lion: field 'minimum_herd_size': must not be negative"},
        {"look given a text", "animals", lion(R"("id": "AFRICAN_LION", "look": "lion")"),
         "animals.json: lion: field 'look': expected an object"},
        {"record given a list", "animals", "[[1, 2]]", "animals.json: record 1: expected an object"},
        {"records not a list", "fences", "{\"wood\": {}}", "fences.json: expected an object with a list"},
        {"file that is not JSON", "fences", "[{\"name\": ", "fences.json: not valid JSON: "},
    };
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.label);
        // A new folder for each case, so a defect from one case cannot reach the next.
        ContentFixture fixture;
        fixture.set(broken.kind, broken.records);
        ContentManager content;
        const ContentLoadReport report = content.load_all_resources(fixture.folder());
        // Asks only that the expected error is among those reported. One defect can bring others
        // with it: many of these lions also leave out the walking speed, and records in other
        // files still refer to the lion, the acacia or the stall that the case has changed.
        EXPECT_THAT(report.errors, Contains(::testing::StartsWith(broken.expected_error)));
    }
}

// A load does not stop at the first problem. Two faulty records give three errors each, a missing
// file gives one more, and the good kinds are still loaded.
TEST(ContentManager, CollectsEveryErrorOfOneLoad) {
    ContentFixture fixture;
    // The first fence has an unknown id and lacks both translation key and look; the second has a
    // number where the key should be text and lacks look and id.
    fixture.set("fences", R"([{"name": "small", "id": "TINY"}, {"name": "corral", "tr_name": 3}])");
    // Removing the file is different from the empty list the fixture wrote there, which loads
    // without complaint.
    fs::remove(fixture.folder() / "rocks.json");
    ContentManager content;
    const ContentLoadReport report = content.load_all_resources(fixture.folder());
    // Here the whole list is compared, order included: fences come before rocks, records follow
    // the file, and inside each record the id is reported last. Reordering the field checks or the
    // kinds changes this result.
    EXPECT_THAT(report.errors,
                ElementsAre("fences.json: small: field 'tr_name': missing",
                            "fences.json: small: field 'look': missing",
                            "fences.json: small: field 'id': unknown name 'TINY'",
                            "fences.json: corral: field 'tr_name': expected a text",
                            "fences.json: corral: field 'look': missing",
                            "fences.json: corral: field 'id': missing", "rocks.json: cannot read the file"));
    // The good files still load.
    EXPECT_EQ(content.animals.size(), 1u);
}

// Borrows the content fixture just for its temporary folder; the palette is an extra file that is
// loaded on its own, without the content manager.
TEST(ColorRefs, ProgressBarsSampleTheGradientsIntoNewFills) {
    ContentFixture fixture;
    fixture.write("colors.json", R"({
        "body_colors": ["#e63946"], "skin_colors": ["#fbe3d3", "#43261a"], "hair_colors": ["#1b1714"],
        "positive_green": "#3fb950", "negative_red": "#e5534b", "unlock_blue": "#3d8bfd",
        "rarities_common": "#aab4be", "rarities_uncommon": "#3fa9f5", "rarities_rare": "#f2b01e",
        "progress_bar_gradient_red_to_green": ["#d00000", "#00d000"],
        "progress_bar_gradient_blue_to_green": ["#0000d0", "#808080", "#00d000"]})");
    ColorRefs colors;
    // The samples below depend on the two gradients in this file, so a failed load ends the test
    // here.
    ASSERT_THAT(colors.load(fixture.folder() / "colors.json"), IsEmpty());

    EXPECT_EQ(colors.get_progress_bar_color_red_green(0.0).tint, engine::Color::hex(0xd00000));
    EXPECT_EQ(colors.get_progress_bar_color_red_green(1.0).tint, engine::Color::hex(0x00d000));
    // Halfway between #d00000 and #00d000 each of the two channels is at half of 0xd0: 208 / 2 =
    // 104, which is 0x68.
    EXPECT_EQ(colors.get_progress_bar_color_red_green(0.5).tint, engine::Color::hex(0x686800));
    EXPECT_EQ(colors.get_progress_bar_color_blue_green(0.0).tint, engine::Color::hex(0x0000d0));
    // With three colours the middle one sits at 0.5 and comes back unchanged. Mixing only the two
    // ends would give 0x006868 instead of grey.
    EXPECT_EQ(colors.get_progress_bar_color_blue_green(0.5).tint, engine::Color::hex(0x808080));
    EXPECT_EQ(colors.get_progress_bar_color_blue_green(1.0).tint, engine::Color::hex(0x00d000));
    // A value beyond 1 is held at the last colour, so a bar that is more than full still gets a
    // valid tint.
    EXPECT_EQ(colors.get_progress_bar_color_blue_green(7.0).tint, engine::Color::hex(0x00d000));

    // Each bar owns its fill: tinting one leaves the others and the shared style alone.
    ProgressBarFill low = colors.get_progress_bar_color_red_green(0.0);
    const ProgressBarFill high = colors.get_progress_bar_color_red_green(1.0);
    low.tint = engine::kBlack;
    EXPECT_EQ(high.tint, engine::Color::hex(0x00d000));
    // The shared style is still white after three kinds of use: sampling, copying and tinting a
    // fill.
    EXPECT_EQ(colors.progress_bar_fill_texture.tint, engine::kWhite);

    // These three are read from the class and not from the loaded object. The palette file above
    // does not name them, and it loaded without errors.
    EXPECT_EQ(ColorRefs::construction_yellow, engine::Color::hex(0xfac500));
    EXPECT_EQ(ColorRefs::cancel_panel_default_color, engine::Color::hex(0x6e6e64, 0x80));
    EXPECT_EQ(ColorRefs::cancel_panel_hover_color, engine::Color::hex(0x9f3232, 0xcf));
}

// Palette errors follow the same pattern as content errors, but without a record name, since the
// file is one object rather than a list.
TEST(ColorRefs, ReportsBrokenPalettes) {
    ContentFixture fixture;
    // One defect for each check: an empty list, a second entry that is not in hex form, a gradient
    // with a single colour and so no second end to blend towards, and a field the palette does not
    // know. The remaining fields are left out on purpose.
    fixture.write("colors.json", R"({"body_colors": [], "skin_colors": ["#fbe3d3", "pink"],
        "progress_bar_gradient_red_to_green": ["#d00000"], "rainbow": ["#ffffff"]})");
    ColorRefs colors;
    const std::vector<std::string> errors = colors.load(fixture.folder() / "colors.json");
    // Each message is looked for separately, because the fields left out add "missing" errors of
    // their own; an exact list would have to name all of those too.
    EXPECT_THAT(errors, Contains("colors.json: field 'body_colors': must hold at least one colour"));
    EXPECT_THAT(errors, Contains("colors.json: field 'skin_colors': item 2: expected a colour \"#rrggbb\" or "
                                 "\"#rrggbbaa\""));
    // Stands for the fields that are absent: a palette with gaps is reported, not quietly filled
    // with defaults.
    EXPECT_THAT(errors, Contains("colors.json: field 'hair_colors': missing"));
    EXPECT_THAT(
        errors,
        Contains("colors.json: field 'progress_bar_gradient_red_to_green': must hold at least two colours"));
    EXPECT_THAT(errors, Contains("colors.json: field 'rainbow': unknown field"));
}

}  // namespace
}  // namespace zoo

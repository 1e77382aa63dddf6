/*
 * Checks how an animal's record is written to JSON, read back and filled in for a new animal.
 * Saving and restoring are tested as a pair: a complete zebra is saved, one part of the saved form
 * is changed, and the restored record is saved again for comparison. Values that do not fit are
 * replaced and logged, while an entry without a usable species is refused as a whole. New animals
 * take a separate way, with defaults of their own and a gender drawn from the shared random
 * generator. Captured log lines matter as much as the values, because they show which repairs are
 * reported and which are silent.
 */
#include "animals/stored_animal.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/content/records/animal_resource.h"
#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_GENDERS;
using IdRefs::ANIMAL_SOURCES;
using IdRefs::ANIMAL_SPECIES;

// Handed to each restore and looked for in the log, where it marks the messages about a skipped
// entry.
constexpr std::string_view kContext = "save: animal";

// Works with the zebra record from the shipped content, so limits such as the number of colour
// variations are taken from it and not written down here.
class StoredAnimalTest : public testing::GameFixture {
  protected:
    const animal_resource& zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);

    // A zebra with a value of its own in every field.
    StoredAnimal full_zebra() const {
        StoredAnimal animal;
        animal.id = 17;
        // The quotes in the name have to be escaped in the saved text, so the round trip also
        // covers that.
        animal.animal_name = "Zara \"the swift\"";
        // The fractions used in this record are exact in binary, so they can be compared for
        // equality after passing through text.
        animal.x_pos = 412.75;
        animal.y_pos = -96.5;
        animal.species_id = ANIMAL_SPECIES::ZEBRA;
        animal.needs_rest = 12.25;
        animal.needs_hunger = 88.5;
        animal.needs_play = 0.125;
        animal.animal_gender = ANIMAL_GENDERS::MALE;
        animal.is_animal_pregnant = true;
        animal.months_pregnant = 2;
        animal.is_looking_for_mate = true;
        animal.is_infant = true;
        animal.is_elderly = true;
        // One past the species' own variations is the highest value a restore accepts, so the
        // complete record also sits on that limit.
        animal.animal_color_variation = zebra.possible_sprite_variations + 1;
        animal.months_of_life = 130;
        animal.months_in_zoo = 41;
        animal.is_inside_shelter = true;
        animal.is_egg = true;
        animal.source = ANIMAL_SOURCES::QUEST;
        animal.total_health = 0.625;
        animal.months_as_egg = 2;
        return animal;
    }

    // Reads into a new record, so a key that is not read shows up as a start value. The check is
    // an EXPECT because an ASSERT returns without a value and cannot be used in a function that
    // returns one.
    StoredAnimal restored(const engine::Json& data) {
        StoredAnimal animal;
        EXPECT_TRUE(animal.restore_save_data(data, content_manager(), kContext)) << data.dump();
        return animal;
    }
};

// The order is part of what is checked, so a new field has to be added to this list at the place
// where it is written. The species is saved by its id alone; the animal_res path is understood
// when reading but is not among the keys written.
TEST_F(StoredAnimalTest, TheSavedFormHasItsKeysInOrder) {
    const engine::Json data = full_zebra().get_saved_data();

    std::vector<std::string> keys;
    for (const auto& [key, value] : data.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id",
                                              "x_pos",
                                              "y_pos",
                                              "species_id",
                                              "needs_rest",
                                              "needs_hunger",
                                              "needs_play",
                                              "animal_gender",
                                              "is_animal_pregnant",
                                              "months_pregnant",
                                              "is_looking_for_mate",
                                              "is_infant",
                                              "is_elderly",
                                              "animal_color_variation",
                                              "months_of_life",
                                              "months_in_zoo",
                                              "is_inside_shelter",
                                              "source",
                                              "animal_name",
                                              "is_egg",
                                              "total_health",
                                              "months_as_egg"}));
    EXPECT_EQ(data["species_id"], static_cast<int>(ANIMAL_SPECIES::ZEBRA)) << "enums are saved as numbers";
    EXPECT_EQ(data["animal_gender"], 1);
    EXPECT_EQ(data["source"], static_cast<int>(ANIMAL_SOURCES::QUEST));
}

// Goes through real text and not just the JSON value, so escaping and the printing of numbers are
// covered too. A complete record must come back without a single log line.
TEST_F(StoredAnimalTest, ARecordComesBackWholeThroughTheSavedText) {
    const StoredAnimal original = full_zebra();
    const engine::LogCapture log;

    const std::optional<engine::Json> reread =
        engine::parse_json(original.get_saved_data().dump(), "stored animal round trip");
    ASSERT_TRUE(reread);
    const StoredAnimal back = restored(*reread);

    EXPECT_EQ(back.get_saved_data(), original.get_saved_data());
    // The message after the check is evaluated only on failure, when there is at least one line,
    // so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// One key of a zebra's saved form changed (or taken out) and what the restored record holds there.
struct SavedKeyCase {
    std::string key;
    std::optional<engine::Json> stored;  // none: the key is absent
    // Compared with the saved form of the restored record, so enum members are given as numbers.
    engine::Json expected;
    int log_lines;  // that name the key
};

// Numbers and enum members are repaired differently. A need of 150 is moved to the nearest limit,
// 100, but a gender of 2 becomes the start value 0 and not the nearest member, 1. Fractions are
// cut off without a message, so 12.9 months become 12. A missing key is logged if it is required
// and passed over if it is optional, while a value of the wrong type is logged even in an optional
// key: 12 as a name gives an empty name and one line.
TEST_F(StoredAnimalTest, EachKeyIsReadOrGivenItsStartValue) {
    const int albino = zebra.possible_sprite_variations + 1;
    const std::vector<SavedKeyCase> cases{
        // Required keys that are missing or do not fit take their start values.
        {"needs_hunger", std::nullopt, 70.0, 1},
        {"x_pos", std::nullopt, 0.0, 1},
        {"months_in_zoo", std::nullopt, 0, 1},
        {"is_infant", "yes", false, 1},
        {"needs_rest", "full", 70.0, 1},
        {"animal_name", 12, "", 1},
        // Optional keys that are missing take theirs silently.
        {"is_elderly", std::nullopt, false, 0},
        {"animal_name", std::nullopt, "", 0},
        {"source", std::nullopt, 0, 0},
        {"is_egg", std::nullopt, false, 0},
        {"total_health", std::nullopt, 1.0, 0},
        {"months_as_egg", std::nullopt, 0, 0},
        // Reals in whole-number fields are truncated.
        {"months_of_life", 12.9, 12, 0},
        {"id", 5.0, 5, 0},
        {"animal_gender", 1.7, 1, 0},
        {"source", 2.0, static_cast<int>(ANIMAL_SOURCES::STORE), 0},
        // Enum members out of range take the start value; numbers are brought into their range.
        {"animal_gender", 2, 0, 1},
        {"animal_gender", -1, 0, 1},
        {"source", 5, 0, 1},
        {"needs_play", 150.0, 100.0, 1},
        {"needs_play", -3.0, 0.0, 1},
        {"total_health", 1.5, 1.0, 1},
        {"months_pregnant", -4, 0, 1},
        {"id", 1e12, INT_MAX, 1},
        // The colour variation: 1 .. count + 1, anything else 1.
        {"animal_color_variation", albino, albino, 0},
        {"animal_color_variation", 0, 1, 1},
        {"animal_color_variation", albino + 1, 1, 1},
        {"animal_color_variation", std::nullopt, 1, 1},  // missing: its start value
        {"animal_color_variation", -1e12, 1, 2},         // brought into the integers, then outside
    };
    for (const SavedKeyCase& c : cases) {
        // Adds the key and the value to any failure below, since the same checks run for the whole
        // table.
        SCOPED_TRACE(c.key + " = " + (c.stored ? c.stored->dump() : "absent"));
        engine::Json data = full_zebra().get_saved_data();
        if (c.stored) {
            data[c.key] = *c.stored;
        } else {
            // Removing the key is not the same as storing null: this is the case of a save that
            // does not have the key.
            data.erase(c.key);
        }
        // Starts after the data is prepared and is read before the record is built again below, so
        // the lines counted come from the restore and from saving it again.
        const engine::LogCapture log;

        const engine::Json back = restored(data).get_saved_data();

        EXPECT_EQ(back[c.key], c.expected);
        EXPECT_EQ(log.count(c.key), c.log_lines);
        // The changed key is taken out on both sides and the rest compared, which shows that a bad
        // value does not disturb its neighbours or end the reading early.
        engine::Json others = back;
        others.erase(c.key);
        engine::Json expected_others = full_zebra().get_saved_data();
        expected_others.erase(c.key);
        EXPECT_EQ(others, expected_others) << "the other keys are read as they stand";
    }
}

// The species keys of a saved form and the species the record takes, or none when it is skipped.
struct SpeciesCase {
    std::string name;
    // Both keys are JSON values and not text or numbers, so a case can also give a value of the
    // wrong type.
    std::optional<engine::Json> animal_res;
    std::optional<engine::Json> species_id;
    std::optional<ANIMAL_SPECIES> expected;
};

// If a path is present it decides alone: an unknown path, one that is no text or one that belongs
// to a fence skips the entry, even with a good id beside it. The id counts only without a path,
// and as a real it is cut off, so the zebra's id plus 0.6 is still the zebra. There is no species
// to fall back on, so having neither key skips the entry as well.
TEST_F(StoredAnimalTest, TheSpeciesComesFromItsPathElseItsId) {
    const int zebra_id = static_cast<int>(ANIMAL_SPECIES::ZEBRA);
    const std::vector<SpeciesCase> cases{
        {"the path wins over the id", zebra.path, 0, ANIMAL_SPECIES::ZEBRA},
        {"the id without a path", std::nullopt, zebra_id, ANIMAL_SPECIES::ZEBRA},
        {"the id as a real", std::nullopt, zebra_id + 0.6, ANIMAL_SPECIES::ZEBRA},
        {"an unknown path", "animals/no_such_animal", zebra_id, std::nullopt},
        {"a path that is no text", 7, zebra_id, std::nullopt},
        {"a path of another kind of record", content_manager().fences.begin()->path, zebra_id, std::nullopt},
        {"an id past the species", std::nullopt, 999, std::nullopt},
        {"a negative id", std::nullopt, -1, std::nullopt},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const SpeciesCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Json data = full_zebra().get_saved_data();
        // The complete record is saved with an id, which would otherwise stay in the cases that
        // are meant to have none.
        data.erase("species_id");
        if (c.species_id) data["species_id"] = *c.species_id;
        if (c.animal_res) data["animal_res"] = *c.animal_res;
        const engine::LogCapture log;

        StoredAnimal animal;
        const bool read = animal.restore_save_data(data, content_manager(), kContext);

        EXPECT_EQ(read, c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(animal.species_id, *c.expected);
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_GE(log.count(kContext), 1) << "a skipped entry says so";
        }
    }
}

// Null, a number and an array stand for entries that have no keys to read. They are refused with
// exactly one line and not with one for each missing key.
TEST_F(StoredAnimalTest, AValueThatIsNoObjectIsSkipped) {
    for (const engine::Json& data : {engine::Json(), engine::Json(3), engine::Json::array({1, 2})}) {
        const engine::LogCapture log;
        StoredAnimal animal = full_zebra();
        EXPECT_FALSE(animal.restore_save_data(data, content_manager(), kContext)) << data.dump();
        EXPECT_EQ(log.count(kContext), 1);
    }
}

TEST_F(StoredAnimalTest, ANewAnimalTakesTheNewAnimalDefaults) {
    // Starts from a record that is already full, so the comparison shows that the old values are
    // cleared and do not live on in the new animal.
    StoredAnimal animal = full_zebra();
    animal.create_new_animal({{"id", 40}}, &zebra);

    StoredAnimal expected;
    expected.id = 40;
    expected.species_id = ANIMAL_SPECIES::ZEBRA;
    // The needs are set here because new animals take them from a constant of their own, not from
    // the start values a restore uses.
    expected.needs_rest = expected.needs_hunger = expected.needs_play = StoredAnimal::kNewAnimalNeeds;
    // Copied from the result, since the random draw cannot be known here; the draw has a test of
    // its own below.
    expected.animal_gender = animal.animal_gender;  // drawn
    EXPECT_EQ(animal.get_saved_data(), expected.get_saved_data());
    EXPECT_EQ(animal.animal_color_variation, 1) << "a colour the species has";
}

// Keys that are given win over the defaults, and the rest are still filled in, as needs_rest
// shows. Fractions are cut off as in a restore, so 4.8 months become 4.
TEST_F(StoredAnimalTest, ANewAnimalTakesTheKeysItIsGiven) {
    StoredAnimal animal;
    animal.create_new_animal({{"id", 3},
                              {"species_id", static_cast<int>(ANIMAL_SPECIES::PANDA_BEAR)},
                              {"animal_gender", 1},
                              {"is_infant", true},
                              {"months_of_life", 4.8},
                              {"needs_hunger", 20.0}});

    EXPECT_EQ(animal.species_id, ANIMAL_SPECIES::PANDA_BEAR) << "no record given: its id";
    EXPECT_EQ(animal.animal_gender, ANIMAL_GENDERS::MALE);
    EXPECT_TRUE(animal.is_infant);
    EXPECT_EQ(animal.months_of_life, 4);
    EXPECT_EQ(animal.needs_hunger, 20.0);
    EXPECT_EQ(animal.needs_rest, StoredAnimal::kNewAnimalNeeds);
}

// The number of draws matters because the generator is shared: one draw too many would change
// everything random that comes after it. Eight seeds are used because a value of 0 or 1 would
// often match by chance.
TEST_F(StoredAnimalTest, ANewAnimalsGenderIsOneDrawOnlyWhenNotGiven) {
    constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
    int males = 0;
    for (const std::uint64_t seed : kSeeds) {
        rng().seed(seed);
        // Plays the expected draw by hand and notes the number that follows it. After the seed is
        // set again, the new animal must get the same gender and leave the generator at that same
        // next number, which neither zero nor two draws would do.
        const int drawn = rng().randi_range(0, 1);
        const std::uint64_t after_draw = rng().next_u64();
        rng().seed(seed);

        StoredAnimal animal;
        animal.create_new_animal({{"id", 1}}, &zebra);

        EXPECT_EQ(static_cast<int>(animal.animal_gender), drawn);
        EXPECT_EQ(rng().next_u64(), after_draw) << "one draw";
        males += drawn;

        rng().seed(seed);
        animal.create_new_animal({{"id", 1}, {"animal_gender", 0}}, &zebra);
        // The first draw after the call equals the first draw of the seed, so the call itself took
        // none.
        EXPECT_EQ(rng().randi_range(0, 1), drawn) << "a given gender draws nothing";
    }
    // Each male adds 1, so a sum above 0 and below 8 means that both sexes came up among the
    // seeds.
    EXPECT_GT(males, 0);
    EXPECT_LT(males, static_cast<int>(std::size(kSeeds)));
}

// A missing id is reported, but the animal is still made and gets id 0.
TEST_F(StoredAnimalTest, ANewAnimalWithoutAnIdSaysSo) {
    const engine::LogCapture log;
    StoredAnimal animal;
    animal.create_new_animal(engine::Json::object(), &zebra);
    EXPECT_EQ(animal.id, 0);
    // The quotes are part of the text looked for, so a line that names species_id is not counted.
    EXPECT_EQ(log.count("\"id\""), 1);
}

}  // namespace
}  // namespace zoo

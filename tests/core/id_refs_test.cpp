/*
 * Checks the id enums in both directions against a table written by hand. Each row pins a member
 * to an integer, while id_case sends the member through name_of and its spelling through
 * from_name, so that one loop can compare the results. The macros build the rows from bare names.
 * A second test tries spellings and integers that belong to no member, and two static_asserts put
 * the same header to use while compiling.
 */
#include "core/id_refs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace IdRefs = zoo::IdRefs;

namespace {

// The enum type is reduced to integers and text here, so that members of different enums fit in
// one vector.
struct IdCase {
    std::string label;
    int value;
    int expected_value;
    std::string_view spelled;       // the member as written in code
    std::string_view name;          // name_of(member)
    std::optional<int> looked_up;   // from_name of the spelling, as an integer
    // Stays empty for other members, and the loop then skips the count check.
    std::optional<int> last_count;  // for the enum's last member: its EnumCount
};

// Both string_views are stored as they come, so the text behind them must outlive the row; the
// macros pass string literals, which last for the whole run.
template <typename E>
IdCase id_case(std::string_view enum_name, std::string_view spelled, E member, int expected_value,
               bool is_last) {
    // A failed lookup is carried on as an empty looked_up, so it shows up as a failed comparison
    // in the loop and is not dereferenced.
    const std::optional<E> found = IdRefs::from_name<E>(spelled);
    return {std::string(enum_name) + "::" + std::string(spelled),
            static_cast<int>(member),
            expected_value,
            spelled,
            IdRefs::name_of(member),
            found ? std::optional<int>(static_cast<int>(*found)) : std::nullopt,
            is_last ? std::optional<int>(engine::EnumCount<E>::value) : std::nullopt};
}

// Text and member come from the same argument, so they cannot drift apart, and a member that no
// longer exists stops the build.
#define MEMBER(ENUM, NAME, VALUE) id_case(#ENUM, #NAME, IdRefs::ENUM::NAME, VALUE, false)
// Makes two rows: BOUNDS(DIRECTIONS, E, N, 4) expects E at 0, N at 3 and an EnumCount of 4. An
// enum with one member, such as LAKES, names it twice, and both rows expect 0.
#define BOUNDS(ENUM, FIRST, LAST, COUNT) \
    MEMBER(ENUM, FIRST, 0), id_case(#ENUM, #LAST, IdRefs::ENUM::LAST, (COUNT)-1, true)

TEST(IdRefs, MembersKeepTheirStoredValuesAndNames) {
    const std::vector<IdCase> cases = {
        // One name in several enums: the enum decides the value.
        MEMBER(SCENERY_TYPES, DECORATION, 2),
        MEMBER(FIXTURE_TYPES, DECORATION, 1),
        MEMBER(SHELTERS, TALL_SHELTER, 1),
        MEMBER(SHELTER_LEVELS, TALL_SHELTER, 4),
        MEMBER(BUILDING_TYPES, RESTAURANT, 2),
        MEMBER(BUILDING_MENU, RESTAURANT, 1),
        MEMBER(BUILDINGS, RESTAURANT, 9),
        MEMBER(BUILDING_TYPES, ZOOKEEPER_STATION, 4),
        MEMBER(BUILDINGS, ZOOKEEPER_STATION, 5),
        MEMBER(STATION_TYPES, ZOOKEEPER_STATION, 0),
        MEMBER(TOOLS, SELECT_STATION, 24),
        MEMBER(ANIMAL_SPECIES, BENGAL_TIGER, 36),
        // First and last member of every enum, and its count.
        BOUNDS(DIRECTIONS, E, N, 4),
        BOUNDS(SCENERY_TYPES, TREE, ROCK, 4),
        BOUNDS(FIXTURE_TYPES, BENCH, LIGHT, 3),
        BOUNDS(FIXTURES, WOODEN_BENCH, STEEL_BENCH, 9),
        BOUNDS(FIXTURE_POS, SIDE, CORNER, 3),
        BOUNDS(TREE_SPECIES, ACACIA, KOLA_TREE, 49),
        BOUNDS(VEGETATION_SPECIES, SHORT_GRASS, SMALL_FLOWER, 10),
        BOUNDS(DECORATIONS, DEER_STATUE, ZOO_MAP_BOARD, 7),
        BOUNDS(TERRAIN_TYPES, GRASS, ANTHILLS, 12),
        BOUNDS(LAKES, SANDY_LAKE, SANDY_LAKE, 1),
        BOUNDS(FENCE_TYPES, SMALL, STEEL, 4),
        BOUNDS(SHELTERS, WOODEN_SMALL, BIG_STABLE, 4),
        BOUNDS(SHELTER_LEVELS, GROUND_SHELTER, TALL_SHELTER, 5),
        BOUNDS(HIGHLIGHT_TYPES, YELLOW, GREEN, 11),
        BOUNDS(CONSTRUCTION_MENUS, ENCLOSURE, LAKE, 6),
        BOUNDS(TOOLS, NONE, REMOVE_TERRAIN_PAINT, 28),
        BOUNDS(ANIMAL_SPECIES, CAPYBARA, HONEY_BADGER, 65),
        BOUNDS(ANIMAL_RARITIES, COMMON, RARE, 3),
        BOUNDS(BIOMES, SAVANNA, POLAR, 8),
        BOUNDS(FEED_TYPES, MEAT, FISH, 7),
        BOUNDS(ANIMAL_GENDERS, FEMALE, MALE, 2),
        BOUNDS(DROPPING_SIZES, SMALL, LARGE, 2),
        BOUNDS(ANIMAL_SOURCES, NONE, QUEST, 5),
        BOUNDS(CAUSE_OF_DEATH, OLD_AGE, UNDETERMINED, 5),
        BOUNDS(BUILDING_TYPES, EATERY, SOCIAL_MEDIA_BUILDING, 7),
        BOUNDS(BUILDING_MENU, EATERY, SHOPS, 5),
        BOUNDS(BUILDINGS, ICE_CREAM_SHOP, PIZZA_STALL, 13),
        BOUNDS(PRODUCT_CATEGORIES, FOOD, SOUVENIR, 2),
        BOUNDS(PRODUCT_TYPES, ICE_CREAM, PIZZA, 6),
        BOUNDS(PRODUCTS, ICE_CREAM_CONE, PIZZA_SLICE, 20),
        BOUNDS(PAYMENT_ADD_TYPES, ENTRANCE, EXPEDITION_COIN, 10),
        BOUNDS(PAYMENT_REMOVE_TYPES, SHOP_MAINTENANCE, LOAN_PAYMENT, 14),
        BOUNDS(GENDERS, FEMALE, NON_BINARY, 5),
        BOUNDS(STAFF_TYPES, ZOOKEEPER, SOCIAL_MEDIA, 8),
        BOUNDS(STATION_TYPES, ZOOKEEPER_STATION, SOCIAL_MEDIA_BUILDING, 2),
        BOUNDS(STAFF_ANIMATIONS, STOPPED, TAKING_PICTURES, 6),
        BOUNDS(QUEST_IDS, TUTORIAL_PATHING, TUTORIAL_HAVE_CONCESSION_INCOME, 7),
        BOUNDS(QUEST_GIVERS, ZOOKEEPER_UNIQUE, ZOOKEEPER_UNIQUE, 1),
        BOUNDS(QUEST_OBJECTIVES, BUILD_PATHS, HAVE_MIN_CONCESSION_INCOME, 14),
        BOUNDS(QUEST_REWARDS, MONEY, UNLOCK_NEW_GAME_PLUS, 6),
        BOUNDS(ZOO_LEVELS, VACANT_LOT, WORLD_CLASS_SANCTUARY, 11),
        BOUNDS(EXPEDITIONS, ARABIAN_DESERT, ANTARCTICA, 19),
        BOUNDS(SPEECH_TYPES, QUEST_START, QUEST_END, 2),
        BOUNDS(MARKETING_CAMPAIGNS, PAMPHLETS, VIRAL_SHORT_VIDEOS, 4),
        BOUNDS(MARKETING_FOCUSES, ZOO_QUALITY, ZOO_LOW_PRICES, 6),
        BOUNDS(UI_BOXES, MANAGEMENT, MARKETING, 11),
        BOUNDS(SCREEN_ORIENTATIONS, PORTRAIT, LANDSCAPE, 2),
        BOUNDS(GROUP_REASON_TO_LEAVE, NONE, EXPENSIVE_ENTRANCE, 6),
        BOUNDS(FOOD_TYPES, SNACK, MEAL, 2),
        BOUNDS(CLUES, FOOTSTEP, VEGETATION, 3),
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value, c.expected_value);
        EXPECT_EQ(c.name, c.spelled);
        // An empty optional equals no integer, so a spelling that was not found fails here.
        EXPECT_EQ(c.looked_up, c.value);
        if (c.last_count) {
            // TOOLS ends with REMOVE_TERRAIN_PAINT at 27, so its EnumCount must be 28. A new last
            // member needs a new LAST and COUNT in its row.
            EXPECT_EQ(*c.last_count, c.value + 1);
        }
    }
}

#undef BOUNDS
#undef MEMBER

TEST(IdRefs, LookupsOutsideTheEnumFindNothing) {
    // The match is exact: a change of case or one trailing space is enough to find nothing.
    EXPECT_EQ(IdRefs::from_name<IdRefs::ZOO_LEVELS>("vacant_lot"), std::nullopt);
    EXPECT_EQ(IdRefs::from_name<IdRefs::ZOO_LEVELS>("VACANT_LOT "), std::nullopt);
    EXPECT_EQ(IdRefs::from_name<IdRefs::ZOO_LEVELS>(""), std::nullopt);
    EXPECT_EQ(IdRefs::from_name<IdRefs::SHELTERS>("GROUND_SHELTER"), std::nullopt);  // a SHELTER_LEVELS name
    // WORLD_CLASS_SANCTUARY is 10, so 11 and -1 lie just past the two ends of the enum, and
    // name_of must answer both with an empty text.
    EXPECT_EQ(IdRefs::name_of(static_cast<IdRefs::ZOO_LEVELS>(11)), "");
    EXPECT_EQ(IdRefs::name_of(static_cast<IdRefs::ZOO_LEVELS>(-1)), "");
}

static_assert(engine::CountedEnum<IdRefs::TREE_SPECIES>);
// from_name has to remain usable in constant expressions, or this does not compile.
static_assert(IdRefs::from_name<IdRefs::TOOLS>("BULLDOZER_PATH") == IdRefs::TOOLS::BULLDOZER_PATH);

}  // namespace

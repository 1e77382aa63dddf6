/*
 * Builds each id enum together with a compile-time table of its member names, so that ids and text
 * convert both ways. The macro turns the member list into text, checks its form, counts the names
 * and splits them into `detail::Names`. `name_of` indexes that table, `from_name` searches it, and
 * `EnumCount` takes its size. All of this rests on one rule: a member's value equals its position
 * in the list, which is why explicit values are rejected.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/enum_traits.h"

// The shared id vocabulary. A member's integer is its position in its enum, and these integers are
// written into saves and content files: never reorder or remove a member, only append at the end.
namespace zoo::IdRefs {

namespace detail {

// Member names of an enum, filled by ZOO_ID_ENUM.
template <typename E>
struct Names;

// Spelled out as ASCII ranges because the `<cctype>` tests depend on the locale and are not
// `constexpr`. A leading digit passes here, but the enum declaration itself would not compile with
// such a name.
constexpr bool is_identifier_char(char c) {
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A list spelled "A, B, C": plain names only, none empty, no explicit values.
constexpr bool is_plain_list(std::string_view list) {
    // True once a name character has been seen since the last comma.
    bool in_name = false;
    for (char c : list) {
        if (c == ',') {
            // A comma with no name before it, as in "A,,B" or ",A", would put an empty entry in
            // the table.
            if (!in_name) return false;
            in_name = false;
        } else if (is_identifier_char(c)) {
            in_name = true;
        } else if (c != ' ') {
            // Rejects "A = 5" at the equals sign. An explicit value would break the match between
            // value and position that `name_of` and `from_name` rely on. Line breaks in a long
            // list do not get this far, since the preprocessor turns white space between tokens
            // into a single space when it makes the text.
            return false;
        }
    }
    // False for an empty list and for a trailing comma. An enum may legally end in a comma, but
    // "A, B," would then be counted as three names.
    return in_name;
}

// One more than the number of commas: "E, S, W, N" has three, so four names. This holds only for
// text that `is_plain_list` accepts; an empty text would also count as one.
constexpr std::size_t count_names(std::string_view list) {
    return static_cast<std::size_t>(std::ranges::count(list, ',')) + 1;
}

// Cuts the list at its commas into N trimmed names. N must come from `count_names` on the same
// text: a larger N leaves empty names at the end, a smaller one drops names. The views point into
// the text passed in, which the macro supplies as a string literal, so they stay valid for the
// whole run. With "E, S" the first pass takes "E" and leaves " S"; the second takes " S", trims it
// to "S" and leaves nothing.
template <std::size_t N>
constexpr std::array<std::string_view, N> split_names(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::string_view& name : names) {
        // After the last comma `find` returns `npos`, and the minimum turns that into the end of
        // the text.
        const std::size_t end = std::min(list.find(','), list.size());
        name = list.substr(0, end);
        while (name.starts_with(' ')) name.remove_prefix(1);
        while (name.ends_with(' ')) name.remove_suffix(1);
        // Skips the name and its comma. The last name has no comma after it, so `end + 1` would
        // pass the end of the text, and `remove_prefix` is undefined beyond the size.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

}  // namespace detail

// Declares `enum class NAME : int` and its member names from one list, so the two cannot drift.
#define ZOO_ID_ENUM(NAME, ...)                                                                 \
    enum class NAME : int { __VA_ARGS__ };                                                     \
    static_assert(detail::is_plain_list(#__VA_ARGS__), #NAME " must list plain member names"); \
    namespace detail {                                                                         \
    template <>                                                                                \
    struct Names<NAME> {                                                                       \
        static constexpr auto list = split_names<count_names(#__VA_ARGS__)>(#__VA_ARGS__);     \
    };                                                                                         \
    }

// Map, construction and scenery
ZOO_ID_ENUM(DIRECTIONS, E, S, W, N)
ZOO_ID_ENUM(SCENERY_TYPES, TREE, VEGETATION, DECORATION, ROCK)
ZOO_ID_ENUM(FIXTURE_TYPES, BENCH, DECORATION, LIGHT)
ZOO_ID_ENUM(FIXTURES, WOODEN_BENCH, STEEL_LAMP, FLOWER_POT, INFO_BOARD_YELLOW, INFO_BOARD_BLUE,
            INFO_BOARD_RED, WARM_LAMP, STRIPED_TIMBER_BENCH, STEEL_BENCH)
ZOO_ID_ENUM(FIXTURE_POS, SIDE, CENTER, CORNER)
ZOO_ID_ENUM(TREE_SPECIES, ACACIA, ALDER, ALEPPO_PINE, ARAUCARIA, BAMBOO, BLOODWOOD, JACARANDA, LIMBER_PINE,
            ROYAL_PALM, MARULA, MANILKARA, SOUTHERN_LIVE_OAK, WHITE_BIRCH, GINGKO, DATE_PALM, SUGAR_MAPLE,
            TRAVELLERS_PALM, KIGELIA, EUROPEAN_BEECH, RED_OAK, ENGLISH_OAK, WILLOW_TREE, BAOBAB,
            BREADFRUIT_TREE, PUYA_RAIMONDI, HUARANGO, ANDEAN_OAK, BANYAN_TREE, ASHOKA_TREE, NEEM_TREE,
            YELLOW_MERANTI, KERUING_TREE, CACTUS, JOSHUA_TREE, BUR_OAK, SIBERIAN_ELM, SAXAUL, SHRENK_SPRUCE,
            CHERRY_BLOSSOM, JAPANESE_BLACK_PINE, COCONUT_PALM, GHOST_GUM, BLACK_SPRUCE, TAMBARACK, HARDLEAF,
            MAGELLAN_BEECH, MOABI, SAPELE, KOLA_TREE)
ZOO_ID_ENUM(VEGETATION_SPECIES, SHORT_GRASS, TALL_GRASS, BERRY_BUSH, SAVANNA_GRASS, RED_OATS, CENTURY_PLANT,
            LEMON_GRASS, REEDS, LARGE_FLOWER, SMALL_FLOWER)
ZOO_ID_ENUM(DECORATIONS, DEER_STATUE, NATIVE_TOTEM, SMALL_FOUNTAIN, DEER_BUSH, ELEPHANT_FOUNTAIN, FLOWER_BED,
            ZOO_MAP_BOARD)
ZOO_ID_ENUM(TERRAIN_TYPES, GRASS, SAND, DIRT, DECIDUOUS, SAVANNA, GRAVEL, SNOW, SNOW_MEDIUM, SNOW_SPARSE,
            WEEDS, LEAVES, ANTHILLS)
ZOO_ID_ENUM(LAKES, SANDY_LAKE)
ZOO_ID_ENUM(FENCE_TYPES, SMALL, CORRAL, CONCRETE, STEEL)
ZOO_ID_ENUM(SHELTERS, WOODEN_SMALL, TALL_SHELTER, SMALL_STABLE, BIG_STABLE)
ZOO_ID_ENUM(SHELTER_LEVELS, GROUND_SHELTER, LOW_SHELTER, MEDIUM_SHELTER, BIG_SHELTER, TALL_SHELTER)
ZOO_ID_ENUM(HIGHLIGHT_TYPES, YELLOW, RED, BLUE, RED_BORDERLESS, BULLDOZING, BUILDING_E, BUILDING_S,
            BUILDING_W, BUILDING_N, OUTLINE, GREEN)
ZOO_ID_ENUM(CONSTRUCTION_MENUS, ENCLOSURE, PATH, BUILDING, SCENERY, TERRAIN, LAKE)
ZOO_ID_ENUM(TOOLS, NONE, PATH, ENCLOSURE, SHELTER, ANIMAL, SCENERY, TERRAIN, BUILDING, TREE, VEGETATION, ROCK,
            FIXTURE, DECORATION, WATER, ENTRANCE, EATERY, RESTAURANT, SERVICE, ADMINISTRATION,
            BULLDOZER_ENCLOSURE, BULLDOZER_PATH, BULLDOZER_SCENERY, BULLDOZER_WATER, BULLDOZER_FIXTURE,
            SELECT_STATION, TOGGLE_FEED, TERRAIN_PAINT, REMOVE_TERRAIN_PAINT)

// Animals
ZOO_ID_ENUM(ANIMAL_SPECIES, CAPYBARA, AMERICAN_FLAMINGO, KORDOFAN_GIRAFFE, BLACK_BEAR, WHITETAILED_DEER,
            JAGUAR, AFRICAN_ELEPHANT, RED_PANDA, RED_KANGAROO, RED_FOX, MANED_WOLF, GREY_SEAL,
            DROMEDARY_CAMEL, PANDA_BEAR, CASSOWARY, ALASKAN_MOOSE, LEMUR, AFRICAN_LION, KOMODO_DRAGON,
            RED_DEER, GREY_WOLF, RHESUS_MONKEY, FOSSA, HAMADRYAS_BABOON, ARABIAN_ORYX, CARIBOU, RIVER_OTTER,
            AMERICAN_CROCODILE, SCARLET_IBIS, ALDABRA_TORTOISE, COLLARED_PECCARY, LLAMA, ANDEAN_TAPIR,
            SPECTACLED_BEAR, INDIAN_PEAFOWL, INDIAN_RHINOCEROS, BENGAL_TIGER, BORNEAN_ORANGUNTAN,
            PIGMY_ELEPHANT, CLOUDED_LEOPARD, AMERICAN_BISON, COYOTE, BIGHORN_SHEEP, SAIGA, PRZEWALSKI_HORSE,
            BACTRIAN_CAMEL, JAPANESE_MACAQUE, JAPANESE_SEROW, RED_CROWNED_CRANE, EMU, DINGO, BABIRUSA,
            WESTERN_GORILLA, BONOBO, BONGO, EMPEROR_PENGUIN, ADELIE_PENGUIN, WEDDELL_SEAL, SECRETARY_BIRD,
            MUSK_OX, BLACK_BUCK, ZEBRA, LEATHERBACK_TURTLE, GOODFELLOWS_TREE_KANGAROO, HONEY_BADGER)
ZOO_ID_ENUM(ANIMAL_RARITIES, COMMON, UNCOMMON, RARE)
ZOO_ID_ENUM(BIOMES, SAVANNA, ARID, TROPICAL, SUB_TROPICAL, OUTBACK, TEMPERATE, JUNGLE, POLAR)
ZOO_ID_ENUM(FEED_TYPES, MEAT, HERBIVORE, FRUIT, BAMBOO, SHRIMP, TALL_LEAVES, FISH)
ZOO_ID_ENUM(ANIMAL_GENDERS, FEMALE, MALE)
ZOO_ID_ENUM(DROPPING_SIZES, SMALL, LARGE)
ZOO_ID_ENUM(ANIMAL_SOURCES, NONE, EXPEDITION, STORE, BORN_IN_ZOO, QUEST)
ZOO_ID_ENUM(CAUSE_OF_DEATH, OLD_AGE, HUNGER, DISEASE, LOW_HEALTH, UNDETERMINED)

// Buildings and products
ZOO_ID_ENUM(BUILDING_TYPES, EATERY, TOILET, RESTAURANT, SHOP, ZOOKEEPER_STATION, SOUVENIR_SHOP,
            SOCIAL_MEDIA_BUILDING)
ZOO_ID_ENUM(BUILDING_MENU, EATERY, RESTAURANT, SERVICE, ADMINISTRATION, SHOPS)
ZOO_ID_ENUM(BUILDINGS, ICE_CREAM_SHOP, ICE_CREAM_STALL, ICE_CREAM_KIOSK, SMALL_BATHROOM, ITALIAN_RESTAURANT,
            ZOOKEEPER_STATION, MEDIUM_BATHROOM, SOUVENIR_KIOSK, SOURVENIR_STALL, RESTAURANT, BAKERY_STALL,
            SOCIAL_MEDIA_BUILDING, PIZZA_STALL)
ZOO_ID_ENUM(PRODUCT_CATEGORIES, FOOD, SOUVENIR)
ZOO_ID_ENUM(PRODUCT_TYPES, ICE_CREAM, SOUVENIR, PASTRY, BAKERY, MEAL, PIZZA)
ZOO_ID_ENUM(PRODUCTS, ICE_CREAM_CONE, MILK_SHAKE, BROWNIE_SUNDAE, PROFITEROLE, PASTA_BOLOGNESE, PESTO_PASTA,
            SHRIMP_SQUID_INK_PASTA, ACAI, KULFI, REAL_FRUIT_ICE_CREAM, STICKERS, TSHIRT, PLUSHIE,
            HAMBURGUER_WITH_FRIES, PESTO_SPAGHETTI, STEAK_AND_VEGETABLES, PLAIN_SANDWICH, BUTTER_CROISSANT,
            CROQUE_MADAME, PIZZA_SLICE)

// Money
ZOO_ID_ENUM(PAYMENT_ADD_TYPES, ENTRANCE, FOOD_PRODUCT, DONATION, GRANT, REWARD, SOUVENIR_PRODUCT,
            EXPEDITION_FIND, CONSTRUCTION_REFUND, LOAN, EXPEDITION_COIN)
ZOO_ID_ENUM(PAYMENT_REMOVE_TYPES, SHOP_MAINTENANCE, FACILITY_MAINTENANCE, PRODUCT_MAINTENANCE, CONSTRUCTION,
            RESTOCK, FEED, SALARY, RESEARCH_BOOST, EXPEDITION, EXPEDITION_TICKET, ANIMAL_STORE,
            EXPEDITION_PASS, MARKETING_CAMPAIGN, LOAN_PAYMENT)

// Staff
ZOO_ID_ENUM(GENDERS, FEMALE, MALE, TRANS_MALE, TRANS_FEMALE, NON_BINARY)
ZOO_ID_ENUM(STAFF_TYPES, ZOOKEEPER, ZOOKEEPER_UNIQUE, SCIENTIST, SCIENTIST_UNIQUE, JANITOR, VETERINARIAN,
            SECURITY_OFFICER, SOCIAL_MEDIA)
ZOO_ID_ENUM(STATION_TYPES, ZOOKEEPER_STATION, SOCIAL_MEDIA_BUILDING)
ZOO_ID_ENUM(STAFF_ANIMATIONS, STOPPED, WALKING, CLEANING, GIVING_QUEST, GIVING_SPEECH, TAKING_PICTURES)
ZOO_ID_ENUM(zookeeper_states, IDLE, WALKING, RESTING, GOING_TO_ENCLOSURE, GOING_TO_REST, CLEANING,
            LEAVING_ENCLOSURE, FEEDING, MOVING_TOWARDS_DROPPING, MOVING_TOWARDS_DEAD_ANIMAL, GIVING_QUEST,
            GIVING_SPEECH, MOVING_TOWARDS_FEED)
ZOO_ID_ENUM(SocialMediaStates, IDLE, ROAMING, GOING_BACK_TO_STATION, WORKING_AT_OFFICE,
            GOING_TO_TAKE_PICTURES, TAKING_PICTURES)

// Quests, levels and regions
ZOO_ID_ENUM(QUEST_IDS, TUTORIAL_PATHING, TUTORIAL_ENCLOSURE, TUTORIAL_ADD_ANIMALS,
            TUTORIAL_HAVE_HAPPY_ANIMALS, TUTORIAL_UNLOCK_ANIMAL, TUTORIAL_REACH_LEVEL_ONE,
            TUTORIAL_HAVE_CONCESSION_INCOME)
ZOO_ID_ENUM(QUEST_GIVERS, ZOOKEEPER_UNIQUE)
ZOO_ID_ENUM(QUEST_OBJECTIVES, BUILD_PATHS, BUILD_ENCLOSURE, PLACE_ANIMALS, HAVE_HAPPY_ANIMALS, UNLOCK_ANIMALS,
            HAVE_SPECIES_COUNT, HAVE_ANIMALS_COUNT, HAVE_GUEST_COUNT, HAVE_MIN_RATING, HAVE_MIN_REPUTATION,
            HAVE_MIN_INCOME, HAVE_MIN_ZOO_LEVEL, HAVE_MIN_ZOO_CONSERVATION, HAVE_MIN_CONCESSION_INCOME)
ZOO_ID_ENUM(QUEST_REWARDS, MONEY, EXPEDITION_TICKETS, EXPEDITION_PASSES, STORE_SLOTS, ALLOW_BUYING_PASSES,
            UNLOCK_NEW_GAME_PLUS)
ZOO_ID_ENUM(ZOO_LEVELS, VACANT_LOT, NBHD_PARK, TOWN_GARDEN, URBAN_ZOO, CITY_ZOO, PROVINCIAL_ZOO, REGIONAL_ZOO,
            NATIONAL_ZOO, NATIONAL_CONSERVATORY, CONTINENTAL_CONSERVATORY, WORLD_CLASS_SANCTUARY)
ZOO_ID_ENUM(EXPEDITIONS, ARABIAN_DESERT, CARIBBEAN_PARADISE, CHINESE_HIGHLANDS, EUROPE_FORESTS, MADAGASCAR,
            NORTHERN_COASTS, NORTH_AMERICAN_EXPANSES, OUTBACK, PANTANAL_EXPLORATION, SAVANNA, ANDES_CLIMB,
            MONSOON_LOWLANDS, BORNEO, ROCKY_PRAIRIES, ASIAN_STEPPES, JAPAN, OCEANIA, CONGO, ANTARCTICA)
ZOO_ID_ENUM(SPEECH_TYPES, QUEST_START, QUEST_END)
ZOO_ID_ENUM(MARKETING_CAMPAIGNS, PAMPHLETS, TV_COMMERCIAL, WEB_AD_CAMPAIGN, VIRAL_SHORT_VIDEOS)
ZOO_ID_ENUM(MARKETING_FOCUSES, ZOO_QUALITY, ZOO_ANIMALS, ZOO_CONSERVATION, ZOO_PRODUCT_QUALITY, ZOO_MEALS,
            ZOO_LOW_PRICES)

// Screens and visitors
ZOO_ID_ENUM(UI_BOXES, MANAGEMENT, WORLD_MAP, ANIMAL_STORAGE, DEBUG_MENU, WELCOME, ANIMAL_STORE, QUEST,
            OPTIONS_MENU, LEDGER, CONSERVATION, MARKETING)
ZOO_ID_ENUM(SCREEN_ORIENTATIONS, PORTRAIT, LANDSCAPE)
ZOO_ID_ENUM(GROUP_REASON_TO_LEAVE, NONE, SEEN_ALL_ANIMALS, HUNGRY, TIRED, FOUND_NO_TOILET, EXPENSIVE_ENTRANCE)

// Thoughts and reviews: a thought's text key is "THOUGHT_" and its member's name; review elements are
// saved by number. WRONG_LEVEL has no template.
ZOO_ID_ENUM(PEEP_THOUGHTS, SEEN_FAVORITE_ANIMAL, EXCEEDED_ANIMAL_RATING_EXPECTATIONS,
            SEEN_ALL_DESIRED_ANIMALS, GREAT_VALUE_FOOD, FILLED_NEEDS, ATE_AT_RESTAURANT,
            ONLY_SAW_HAPPY_ANIMALS, MISSED_ANIMAL, NO_TOILET, NO_FOOD, NO_REST_SPOT, TOO_EXPENSIVE,
            NO_SHOP_STOCK, EMPTY_SHOP, NO_DESIRABLE_QUALITY, NO_FOOD_SHOP_IN_RANGE, SAW_UNHAPPY_ANIMAL,
            SEEN_FEW_ANIMALS, SAW_DEAD_ANIMAL, GREAT_VALUE_ENTRANCE, ENTRANCE_TOO_EXPENSIVE,
            UNREACHEABLE_BUILDING, ATE_FOOD, NO_TOILET_IN_TIME, USED_TOILET, FREE_ENTRANCE,
            NO_PRODUCTS_OF_DESIRED_LEVEL, DIRTY_ENCLOSURE, WRONG_LEVEL)
ZOO_ID_ENUM(STAFF_THOUGHTS, HAPPY_WITH_RAISE, NOT_ENOUGH_RAISE, UNHAPPY_WITH_CUT, GOOD_HAPPINESS,
            MEDIUM_HAPPINESS, BAD_HAPPINESS, ABOUT_TO_QUIT, CLOSE_TO_RETIREMENT, RANDOM_GOOD, RANDOM_BAD,
            JUST_HIRED, STAFF_RANDOM)
ZOO_ID_ENUM(REVIEW_ELEMENT_IDS, GOOD_ENTRANCE_PRICE, EXPENSIVE_ENTRANCE_PRICE, FREE_ENTRANCE,
            FOUND_RESTAURANT_MEAL, HAD_ALL_NEEDS_MET, SEEN_FAVORITE_ANIMAL, SEEN_INFANT, SEEN_ALBINO,
            ONLY_SAW_HAPPY_ANIMALS, SAW_GOOD_COUNT_OF_SPECIES, SAW_GOOD_SUM_OF_SPECIES_RATINGS,
            FREE_FOOD_ITEM, FREE_SOUVENIR_ITEM, SEEN_ALL_DESIRED_ANIMALS, COULD_NOT_FIND_FOOD,
            COULD_NOT_FIND_SEATING, COULD_NOT_FIND_TOILET, SEEN_TOO_FEW_ANIMALS, NOT_SEEN_A_LOT_OF_ANIMALS,
            SAW_DEAD_ANIMAL, SAW_UNHAPPY_ANIMAL, LEFT_BEFORE_SEEING_ALL_DESIRED_ANIMALS,
            COULD_NOT_FIND_RESTAURANT_MEAL, NO_FOOD_IN_RANGE, NO_TOILET_IN_RANGE, GREAT_VALUE_SNACK,
            GREAT_VALUE_MEAL, GREAT_VALUE_SOUVENIR, GREAT_ANIMAL_SELECTION, DIRTY_ENCLOSURE, STAFF_REVIEW)

// Declared, read by no operation
ZOO_ID_ENUM(FOOD_TYPES, SNACK, MEAL)
ZOO_ID_ENUM(CLUES, FOOTSTEP, DROPPING, VEGETATION)

#undef ZOO_ID_ENUM

template <typename E>
concept IdEnum = requires {
    detail::Names<E>::list;
};

// The members' names in declaration order: member_names<E>[i] names the member of value i.
template <IdEnum E>
inline constexpr const auto& member_names = detail::Names<E>::list;

// The member's name, or an empty text for a value outside the enum.
template <IdEnum E>
constexpr std::string_view name_of(E member) {
    // Going through int to an unsigned type turns a negative value into a very large index, so the
    // single comparison below catches values on both sides of the range. DIRECTIONS value 2 gives
    // "W"; values -1 and 4 both give the empty text.
    const auto index = static_cast<std::size_t>(static_cast<int>(member));
    return index < member_names<E>.size() ? member_names<E>[index] : std::string_view{};
}

// The member of that exact (case-sensitive) name, if the enum has one.
template <IdEnum E>
constexpr std::optional<E> from_name(std::string_view name) {
    const auto& names = member_names<E>;
    // A linear search over the whole name: "W" is found at index 2 of DIRECTIONS, while "w" or "
    // W" is not found. The empty text that `name_of` returns for a bad value matches nothing
    // either, since no list may hold an empty name.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // The position can be cast straight to the enum because values are positions, counted from 0.
    return static_cast<E>(found - names.begin());
}

// Sizes of the content vocabularies, fixed by the content files.
static_assert(member_names<ANIMAL_SPECIES>.size() == 65);
// Adding or removing a member stops the build here until the number is changed as well. A count
// cannot notice two members trading places, though that would change the meaning of stored
// integers just as much.
static_assert(member_names<TREE_SPECIES>.size() == 49);
static_assert(member_names<VEGETATION_SPECIES>.size() == 10);
static_assert(member_names<DECORATIONS>.size() == 7);
static_assert(member_names<TERRAIN_TYPES>.size() == 12);
static_assert(member_names<FENCE_TYPES>.size() == 4);
static_assert(member_names<SHELTERS>.size() == 4);
static_assert(member_names<FIXTURES>.size() == 9);
// A list of one name has no comma, so the count is 0 + 1.
static_assert(member_names<LAKES>.size() == 1);
// One id range serves all five building maps of the catalogue, so restaurants, eateries, services,
// administration and shops are counted together.
static_assert(member_names<BUILDINGS>.size() == 13);
static_assert(member_names<PRODUCTS>.size() == 20);
static_assert(member_names<MARKETING_CAMPAIGNS>.size() == 4);
static_assert(member_names<MARKETING_FOCUSES>.size() == 6);
static_assert(member_names<QUEST_IDS>.size() == 7);
// Eleven levels take the values 0 (VACANT_LOT) to 10 (WORLD_CLASS_SANCTUARY), so the count itself
// is not a valid level.
static_assert(member_names<ZOO_LEVELS>.size() == 11);
static_assert(member_names<EXPEDITIONS>.size() == 19);
static_assert(member_names<TOOLS>.size() == 28);
// Includes WRONG_LEVEL, the last member with value 28, although it has no template.
static_assert(member_names<PEEP_THOUGHTS>.size() == 29);
static_assert(member_names<STAFF_THOUGHTS>.size() == 12);
// These are saved by number, so the valid stored values are 0 to 30.
static_assert(member_names<REVIEW_ELEMENT_IDS>.size() == 31);

}  // namespace zoo::IdRefs

namespace engine {

// Every id enum is counted from its own member list.
template <zoo::IdRefs::IdEnum E>
struct EnumCount<E> {
    // Follows the member list by itself: DIRECTIONS gives 4, and an appended member raises the
    // value with no edit here. The `IdEnum` constraint limits this specialisation to enums
    // declared through the macro; for another type `Names` is left incomplete, so the concept is
    // simply false and the specialisation does not apply. The cast is needed because `size()` is
    // unsigned while `value` is an int.
    static constexpr int value = static_cast<int>(zoo::IdRefs::member_names<E>.size());
};

}  // namespace engine

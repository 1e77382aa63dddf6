/*
 * Checks the shared helpers for texts, grid geometry, scores, names and images, mostly by walking
 * a table of inputs and expected results. Tests that need translations, content records, the tile
 * map or random draws use the game fixture, while the others call the static functions without it.
 * Random results are checked by bounds or by membership over many draws, never by one exact value.
 * Several tests fix the order of the returned cells, so changing a loop inside a helper can fail
 * them even when the set of cells is the same.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using IdRefs::DIRECTIONS;
using IdRefs::QUEST_OBJECTIVES;

using HelpersTest = testing::GameFixture;

TEST(HelpersMoneyText, WritesWholeNumbersRealsAndTheLimits) {
    struct Case {
        double value;
        const char* text;
    };
    // Whatever exceeds 999999 turns into the capped text, so 999999.0 is still written out while
    // 999999.5 is not. Negative zero loses its sign, not-a-number has its own text without the
    // dollar sign, and the rounding error of 0.1 + 0.2 must not show.
    const Case reals[] = {
        {10.0, "$10.0"},
        {12.5, "$12.5"},
        {-250.0, "$-250.0"},
        {0.0, "$0.0"},
        {-0.0, "$0.0"},
        {0.1 + 0.2, "$0.3"},
        {999999.0, "$999999.0"},
        {999999.5, "999999+"},
        {1e7, "999999+"},
        {-12345.75, "$-12345.75"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "999999+"},
    };
    for (const Case& c : reals) EXPECT_EQ(Helpers::money_text(c.value), c.text) << c.value;

    // Whole-number arguments are written without a decimal part, so the argument's type decides
    // between "$10" and "$10.0".
    EXPECT_EQ(Helpers::money_text(10), "$10");
    EXPECT_EQ(Helpers::money_text(0), "$0");
    EXPECT_EQ(Helpers::money_text(-250), "$-250");
    EXPECT_EQ(Helpers::money_text(999999), "$999999");
    EXPECT_EQ(Helpers::money_text(1000000), "999999+");
    EXPECT_EQ(Helpers::money_text(9999999LL), "999999+");
}

TEST_F(HelpersTest, MonthsReadAsYearsAndMonths) {
    // The words come from the translations, so the expected texts follow whichever language is
    // loaded.
    const std::string year = tr("YEAR"), years = tr("YEARS"), and_ = tr("AND");
    const std::string month = tr("MONTH"), months = tr("MONTHS");
    struct Case {
        int months;
        std::string text;
    };
    // A part that is zero is left out together with the joining word, and 1 takes the singular.
    // For example, 26 is 2 x 12 + 2, so both parts are plural, and 121 is 10 x 12 + 1, so only the
    // years are. Zero and negative counts give an empty text.
    const Case cases[] = {
        {0, ""},
        {-3, ""},
        {1, "1 " + month},
        {5, "5 " + months},
        {12, "1 " + year},
        {13, "1 " + year + " " + and_ + " 1 " + month},
        {24, "2 " + years},
        {26, "2 " + years + " " + and_ + " 2 " + months},
        {121, "10 " + years + " " + and_ + " 1 " + month},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helpers::format_months_to_years_and_months(c.months), c.text) << c.months;
}

TEST(HelpersClock, WritesHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 125 seconds are 2 x 60 + 5. Hours do not roll over into days: 360000 / 3600 is 100, which
    // takes three digits. A negative time reads as zero.
    const Case cases[] = {{125, "00:02:05"},   {0, "00:00:00"},       {59, "00:00:59"}, {3600, "01:00:00"},
                          {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(Helpers::format_seconds_to_clock(c.seconds), c.text) << c.seconds;
}

TEST(HelpersGrid, NeighboursComeEastSouthWestNorth) {
    // East adds 1 to x and south adds 1 to y, so y grows toward the south. Other helpers that list
    // neighbours inherit this order.
    const std::array<Cell, 4> expected{Cell{4, -2}, Cell{3, -1}, Cell{2, -2}, Cell{3, -3}};
    EXPECT_EQ(Helpers::get_adjacent({3, -2}), expected);
}

// A size of 2 x 3 from (5, 5) covers x 5 to 4 and y 5 to 3, with x in the outer loop and the start
// cell first. South and north swap the two sides, which gives x 5 to 3 and y 5 to 4.
TEST(HelpersGrid, FootprintsReachTowardSmallerCellsAndTurnForSouthAndNorth) {
    const std::vector<Cell> facing_east{{5, 5}, {5, 4}, {5, 3}, {4, 5}, {4, 4}, {4, 3}};
    const std::vector<Cell> facing_south{{5, 5}, {4, 5}, {3, 5}, {5, 4}, {4, 4}, {3, 4}};
    EXPECT_EQ(Helpers::get_building_cells({2, 3}, {5, 5}, DIRECTIONS::E), facing_east);
    EXPECT_EQ(Helpers::get_building_cells({2, 3}, {5, 5}, DIRECTIONS::W), facing_east);
    EXPECT_EQ(Helpers::get_building_cells({2, 3}, {5, 5}, DIRECTIONS::S), facing_south);
    EXPECT_EQ(Helpers::get_building_cells({2, 3}, {5, 5}, DIRECTIONS::N), facing_south);
    // The sign of a size is ignored, and a side of zero leaves no cells at all.
    EXPECT_EQ(Helpers::get_building_cells({-2, -3}, {5, 5}, DIRECTIONS::E), facing_east);
    EXPECT_TRUE(Helpers::get_building_cells({0, 3}, {5, 5}, DIRECTIONS::E).empty());
}

TEST(HelpersGrid, QuadrantOfAPointInItsCell) {
    const Vec2 centre = TileMapRef::cell_to_position({3, 7});
    struct Case {
        Vec2 offset;
        DIRECTIONS quadrant;
    };
    // The nine cases fit one rule for the offset from the centre: right and below is E, right and
    // not below is N, not right and above is W, and the rest is S. Points on the axes therefore
    // have a fixed side, and the centre itself counts as S.
    const Case cases[] = {
        {{0, 0}, DIRECTIONS::S},  {{4, 2}, DIRECTIONS::E},   {{4, -2}, DIRECTIONS::N},
        {{4, 0}, DIRECTIONS::N},  {{-4, -2}, DIRECTIONS::W}, {{0, -2}, DIRECTIONS::W},
        {{-4, 2}, DIRECTIONS::S}, {{0, 2}, DIRECTIONS::S},   {{-4, 0}, DIRECTIONS::S},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helpers::get_cell_quadrant(centre + c.offset), c.quadrant)
            << c.offset.x << ", " << c.offset.y;
    }
}

TEST(HelpersGrid, CircleCellsRunXOuterBothAscending) {
    // Radius 0 is the centre alone, whereas a negative radius gives nothing.
    EXPECT_EQ(Helpers::get_circle_coords({4, 4}, 0), (std::vector<Cell>{{4, 4}}));
    const std::vector<Cell> radius_one{{3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}};
    EXPECT_EQ(Helpers::get_circle_coords({4, 4}, 1), radius_one);
    const std::vector<Cell> radius_two = Helpers::get_circle_coords({0, 0}, 2);
    // The cells with x² + y² of at most 4 number 1 + 3 + 5 + 3 + 1 = 13 over the columns x = -2 to
    // 2, and the two outer columns hold one cell each.
    EXPECT_EQ(radius_two.size(), 13u);
    EXPECT_EQ(radius_two.front(), (Cell{-2, 0}));
    EXPECT_EQ(radius_two.back(), (Cell{2, 0}));
    EXPECT_TRUE(Helpers::get_circle_coords({0, 0}, -1).empty());
}

TEST(HelpersGrid, DrawOrderGrowsDownTheScreen) {
    EXPECT_EQ(Helpers::get_current_tile_z_index(TileMapRef::cell_to_position({2, 3})), 22);
    // The index can be negative, so 0 is not the lowest layer a cell can get.
    EXPECT_EQ(Helpers::get_current_tile_z_index(TileMapRef::cell_to_position({-4, 1})), -16);
    EXPECT_EQ(Helpers::get_global_pos_of_cell({2, 3}), TileMapRef::cell_to_position({2, 3}));
}

TEST_F(HelpersTest, PathCellsNextToAnAreaComeOnceInTheOrderFirstMet) {
    TileMapRef& grid = tile_map_ref();
    const std::vector<Cell> paths{{2, 0}, {0, 1}, {1, -1}};
    // A path cell needs both a tile on the path layer and the PATH mark in the occupied cells, so
    // each is set here.
    for (const Cell cell : paths) grid.layers().path.set_cell(cell, {0, {0, 1}});
    grid.add_occupied_tiles(paths, TileMapRef::TILES::PATH);
    // A building floor on the path layer and a path mark without a tile are no paths.
    grid.layers().path.set_cell({-1, 0}, {0, {0, 0}});
    grid.add_occupied_tiles(std::vector<Cell>{{-1, 0}}, TileMapRef::TILES::BUILDING);
    grid.add_occupied_tiles(std::vector<Cell>{{1, 2}}, TileMapRef::TILES::PATH);

    // Cell (0, 0) meets (0, 1) to its south. Cell (1, 0) then meets (2, 0) to its east and (1, -1)
    // to its north. Cell (1, 1) meets (0, 1) again, which is dropped as a repeat. The result
    // follows this walk and not the order in which the paths were laid.
    const std::vector<Cell> area{{0, 0}, {1, 0}, {1, 1}};
    const std::vector<Cell> expected{{0, 1}, {2, 0}, {1, -1}};
    EXPECT_EQ(Helpers::get_adjacent_cells_with_paths(area), expected);
}

TEST_F(HelpersTest, ObjectiveTextsFillTheAmount) {
    struct Case {
        QUEST_OBJECTIVES objective;
        int amount;
        std::string text;
    };
    // These texts are written out in English, so the fixture has to load the English translations.
    // An objective worded for a single item gives an empty text for other amounts, while one
    // without any wording gives the placeholder. The zoo level is shown by its name and not by its
    // number.
    const Case cases[] = {
        {QUEST_OBJECTIVES::BUILD_PATHS, 20, "Build 20 path tiles"},
        {QUEST_OBJECTIVES::BUILD_ENCLOSURE, 1, "Build an enclosure"},
        {QUEST_OBJECTIVES::BUILD_ENCLOSURE, 2, ""},
        {QUEST_OBJECTIVES::PLACE_ANIMALS, 4, "Place 4 animals in enclosures"},
        {QUEST_OBJECTIVES::HAVE_HAPPY_ANIMALS, 6, "Have 6 happy animals"},
        {QUEST_OBJECTIVES::UNLOCK_ANIMALS, 1, "Unlock a new species"},
        {QUEST_OBJECTIVES::UNLOCK_ANIMALS, 3, ""},
        {QUEST_OBJECTIVES::HAVE_SPECIES_COUNT, 2, "Keep 2 species"},
        {QUEST_OBJECTIVES::HAVE_ANIMALS_COUNT, 6, "Keep 6 animals"},
        {QUEST_OBJECTIVES::HAVE_GUEST_COUNT, 8, "Have 8 visitors in the zoo"},
        {QUEST_OBJECTIVES::HAVE_MIN_INCOME, 12000, "Earn $12000 in one month"},
        {QUEST_OBJECTIVES::HAVE_MIN_ZOO_CONSERVATION, 20, "Reach a conservation score of 20"},
        {QUEST_OBJECTIVES::HAVE_MIN_CONCESSION_INCOME, 100, "Earn $100 from food and souvenirs in one month"},
        {QUEST_OBJECTIVES::HAVE_MIN_ZOO_LEVEL, 1, "Reach the Neighbourhood Park level"},
        {QUEST_OBJECTIVES::HAVE_MIN_RATING, 300, "MISSING DESCRIPTION"},
        {QUEST_OBJECTIVES::HAVE_MIN_REPUTATION, 4, "MISSING DESCRIPTION"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helpers::get_objective_description(c.objective, c.amount), c.text)
            << IdRefs::name_of(c.objective);
    }
}

TEST_F(HelpersTest, AnObjectiveLevelWithoutARecordShowsItsNumber) {
    // The capture has to exist before the call whose log entry it counts.
    engine::LogCapture log;
    EXPECT_EQ(Helpers::get_objective_description(QUEST_OBJECTIVES::HAVE_MIN_ZOO_LEVEL, 42),
              "Reach the 42 level");
    EXPECT_EQ(log.count("objective text"), 1);
}

TEST(HelpersParseVector2, ReadsTwoPartsAndNothingElse) {
    struct Case {
        const char* text;
        Vec2 position;
    };
    // Brackets and outer blanks are optional. Any number of parts other than two gives (0, 0), but
    // with two parts an unreadable one becomes 0 and the other is kept, as in "(x, 4)".
    const Case cases[] = {
        {"(120.5, 40.0)", {120.5, 40.0}},
        {"  (-3, 7.25)  ", {-3.0, 7.25}},
        {"1, 2", {1.0, 2.0}},
        {"(120.5)", {0, 0}},
        {"(1, 2, 3)", {0, 0}},
        {"", {0, 0}},
        {"(x, 4)", {0, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(Helpers::parse_vector2(c.text), c.position) << c.text;
    // Text written by vec2_to_text must read back unchanged, including a negative half.
    EXPECT_EQ(Helpers::parse_vector2(engine::vec2_to_text({-1430.5, 750.0})), (Vec2{-1430.5, 750.0}));
}

TEST_F(HelpersTest, UtilityScoreOfAnEntranceAtItsValue) {
    // The score varies between draws, so many of them are held against the range rather than one
    // against a value.
    for (int draw = 0; draw < 200; ++draw) {
        const double score = Helpers::get_utility_score(12.5, 12.5, 2, 0);
        EXPECT_GE(score, 1.3);
        EXPECT_LE(score, 1.325);
    }
}

TEST_F(HelpersTest, UtilityScoreWeighsTheLevelDifference) {
    // With the same value and price, equal levels score 2.5 and a gap of two levels lowers this to
    // 1.8. The direction of the gap does not matter.
    EXPECT_DOUBLE_EQ(Helpers::get_utility_score(10.0, 5.0, 1, 0), 2.5);
    EXPECT_DOUBLE_EQ(Helpers::get_utility_score(10.0, 5.0, 1, 2), 1.8);
    EXPECT_DOUBLE_EQ(Helpers::get_utility_score(10.0, 5.0, 1, -2), 1.8);
}

TEST_F(HelpersTest, AFreeEntranceIsGoodValueWithoutDividingByZero) {
    // Not-a-number fails every ordered comparison, so a plain test for a price of zero or less
    // would let it through; it is listed to keep that case covered. All three prices must beat a
    // price of 1.
    for (const double price : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN()}) {
        const double score = Helpers::get_utility_score(7.5, price, 2, 0);
        EXPECT_TRUE(std::isfinite(score)) << price;
        EXPECT_GT(score, Helpers::get_utility_score(7.5, 1.0, 2, 0)) << price;
    }
    // Nothing offered for nothing scores 0, where a plain division of 0 by 0 would give
    // not-a-number.
    EXPECT_DOUBLE_EQ(Helpers::get_utility_score(0.0, 0.0, 1, 0), 0.0);
}

TEST_F(HelpersTest, PersonalNamesFitTheGender) {
    std::set<std::string> male_names, female_names, surnames;
    // The bounds, here 20 first names per list and 40 surnames below, must match the numbered
    // translation keys, or a correctly drawn name could be missing from the sets.
    for (int n = 1; n <= 20; ++n) {
        male_names.insert(tr("COMMON_NAME_MALE_" + std::to_string(n)));
        female_names.insert(tr("COMMON_NAME_FEMALE_" + std::to_string(n)));
    }
    for (int n = 1; n <= 40; ++n) surnames.insert(tr("SURNAME_" + std::to_string(n)));
    // Cuts at the first space, so a surname may contain further spaces but a first name may not.
    // Without a space both halves become the whole text, because npos + 1 wraps to 0, and the
    // lookups then fail.
    const auto split = [](const std::string& name) {
        const std::size_t space = name.find(' ');
        return std::pair{name.substr(0, space), name.substr(space + 1)};
    };

    bool other_got_male = false, other_got_female = false;
    for (int draw = 0; draw < 100; ++draw) {
        const auto [male_first, male_last] = split(Helpers::generate_personal_name(IdRefs::GENDERS::MALE));
        EXPECT_TRUE(male_names.contains(male_first)) << male_first;
        EXPECT_TRUE(surnames.contains(male_last)) << male_last;
        const auto [female_first, female_last] =
            split(Helpers::generate_personal_name(IdRefs::GENDERS::FEMALE));
        EXPECT_TRUE(female_names.contains(female_first)) << female_first;
        EXPECT_TRUE(surnames.contains(female_last)) << female_last;
        const auto [other_first, other_last] =
            split(Helpers::generate_personal_name(IdRefs::GENDERS::NON_BINARY));
        // The flags gather over all draws, because a single name can only show one of the two
        // lists. If both lists are equally likely, 100 draws missing one of them is practically
        // impossible.
        other_got_male |= male_names.contains(other_first);
        other_got_female |= female_names.contains(other_first);
        EXPECT_TRUE(surnames.contains(other_last)) << other_last;
    }
    EXPECT_TRUE(other_got_male);
    EXPECT_TRUE(other_got_female);
}

TEST_F(HelpersTest, ARandomPointLiesAtTheDistance) {
    const Vec2 origin{100.0, -50.0};
    for (int draw = 0; draw < 20; ++draw) {
        const Vec2 point = Helpers::generate_random_position_at_distance_from_origin(origin, 64.0);
        // Only the distance is fixed, as the direction is random; the small tolerance absorbs
        // floating-point rounding.
        EXPECT_NEAR(point.distance_to(origin), 64.0, 1e-9);
    }
}

TEST_F(HelpersTest, ThreeDifferentSmiles) {
    const engine::Image* good = helpers().get_smile_texture(Helpers::LEVELS::GOOD);
    const engine::Image* average = helpers().get_smile_texture(Helpers::LEVELS::AVERAGE);
    const engine::Image* bad = helpers().get_smile_texture(Helpers::LEVELS::BAD);
    // All three pointers must be valid before the lines below read through them.
    ASSERT_TRUE(good && average && bad);
    EXPECT_FALSE(good->empty());
    // These compare the images themselves and not their addresses. All three pairs are needed,
    // since good and bad could match while both differ from average.
    EXPECT_NE(*good, *average);
    EXPECT_NE(*average, *bad);
    EXPECT_NE(*good, *bad);
    // A level outside the three known ones gives null, so a caller that casts a number to a level
    // has to expect that.
    EXPECT_EQ(helpers().get_smile_texture(static_cast<Helpers::LEVELS>(3)), nullptr);
}

}  // namespace
}  // namespace zoo

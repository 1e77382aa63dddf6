/*
 * Plays one long session of building and demolishing on a fresh zoo and checks the money, the
 * registries and the grid after each stage. The steps form a single chain: every expected balance
 * builds on the one before, so a changed price or an added purchase shifts all the later figures.
 * A snapshot taken once the path and fence stand is compared with one taken after everything else
 * has been removed. In between, the scene is drawn off screen by day and by night, which needs the
 * lake, buildings and lamps to be in place already.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "audio/soundscape_manager.h"
#include "buildings/building_manager.h"
#include "core/played_scene.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/zoo_drawing.h"
#include "services/game_manager.h"
#include "services/night_tint.h"
#include "services/zoo_manager.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture.h"
#include "world/scenery/scenery_objects.h"
#include "world/shelters/shelter_manager.h"
#include "world/water/water_manager.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using BUILDINGS = IdRefs::BUILDINGS;
using TILES = TileMapRef::TILES;
using TOOLS = IdRefs::TOOLS;

// The grid, registries and enclosure statistics that building and removing must leave as they were.
struct GroundsState {
    // Compared element by element, so two states are equal only if the occupied cells come back in
    // the same order with the same tile types.
    std::vector<std::pair<Cell, TILES>> marks;
    std::size_t buildings = 0;
    std::size_t eateries = 0;
    std::size_t toilets = 0;
    std::size_t restaurants = 0;
    std::size_t zookeeper_stations = 0;
    bool water = false;
    double vegetation_coverage = 0.0;
    int shelter_level = 0;

    // Defaulted, so a field added to the struct joins the comparison by itself. The coverage is
    // compared exactly, without a tolerance.
    bool operator==(const GroundsState&) const = default;
};

// A new savanna zoo's grounds built and taken away again with the player's touches, on ground the
// player first clears of the scattered scenery.
class GroundsScenario : public PlayedScene {
  protected:
    static constexpr int kPavedStone = 3;
    // Opposite corners of the area cleared first. Every cell the test builds on lies between them,
    // so anything built outside would meet scattered scenery again.
    static constexpr Cell kWorkWest{-2, -8};
    static constexpr Cell kWorkEast{21, 5};

    Main& main() { return scene_->main; }
    // Dereferences the lookup at a cell inside the fence, so it may be called only while the
    // enclosure stands. The same holds for state(), which reads the enclosure's statistics through
    // it.
    Enclosure& enclosure() { return *main().enclosure_manager.get_enclosure_by_cell({3, -3}); }

    GroundsState state() {
        GroundsState now;
        for (const Cell cell : tile_map_ref().get_occupied_cells())
            now.marks.emplace_back(cell, *tile_map_ref().get_tile_type(cell));
        const ZooManager& zoo = zoo_manager();
        now.buildings = zoo.zoo_buildings.size();
        now.eateries = zoo.eateries().size();
        now.toilets = zoo.toilets().size();
        now.restaurants = zoo.restaurants().size();
        now.zookeeper_stations = zoo.zookeeper_stations().size();
        const Enclosure& fenced = enclosure();
        now.water = fenced.water_availability();
        now.vegetation_coverage = fenced.vegetation_coverage();
        now.shelter_level = fenced.highest_shelter_level();
        return now;
    }

    // The centres of the 12 edge cells of x 1..4, y -5..-2, once round.
    static std::vector<Vec2> lake_outline() {
        // Each side leaves out the corner already added: 4 + 3 + 3 + 2 = 12 points. The last, {1,
        // -4}, is next to the first, {1, -5}, and the first is not repeated.
        std::vector<Vec2> ring;
        for (int x = 1; x <= 4; ++x) ring.push_back(TileMapRef::cell_to_position({x, -5}));
        for (int y = -4; y <= -2; ++y) ring.push_back(TileMapRef::cell_to_position({4, y}));
        for (int x = 3; x >= 1; --x) ring.push_back(TileMapRef::cell_to_position({x, -2}));
        for (int y = -3; y >= -4; --y) ring.push_back(TileMapRef::cell_to_position({1, y}));
        return ring;
    }
    static std::size_t water_cells() {
        std::size_t count = 0;
        for (const Cell cell : tile_map_ref().get_occupied_cells())
            count += tile_map_ref().is_water_tile(cell);
        return count;
    }
    // The zoo off screen as the window draws it, written under "grounds_render" in the folder the test
    // runs in.
    engine::Image render(const std::string& name) {
        const engine::Vec2 size = DisplayManager::kDefaultVisibleArea;
        platform::OffscreenTarget target{static_cast<int>(size.x), static_cast<int>(size.y)};
        ZooDrawing drawing{target.canvas(), kAllChunksAtOnce};
        // A draw that returns false has not finished the picture; reading the pixels before it
        // returns true could save an incomplete one.
        while (!drawing.draw(scene_->camera.view(), main(), scene_->night_tint.world_tint())) {
        }
        engine::Image picture = target.read_pixels();
        EXPECT_TRUE(platform::write_png(picture, platform::testing::picture_folder("grounds_render") / name));
        return picture;
    }
    // By day and by night at the farthest and the closest zoom step; the night stays.
    void render_day_and_night() {
        // Runs sixty frames for each second of dusk and one second more, so that the tint has
        // settled before the next night picture.
        const auto dusk = [&] { frames(static_cast<int>((NightTint::kDuskSeconds + 1.0) * 60.0)); };
        // Must be entered at night: each pass draws the night first, toggles to day for the second
        // picture and toggles back. The close step centres on {3, -3}, a lake cell; the far one on
        // {9, -1}, which is not water, so the lake checks run only at step 5.
        for (const auto& [step, middle] : {std::pair{0, Cell{9, -1}}, std::pair{5, Cell{3, -3}}}) {
            look_at(middle);
            zoom_to(step);
            const engine::Image night = render("grounds_night_zoom_" + std::to_string(step) + ".png");
            game_manager().toggle_day();
            frames(2);
            const engine::Image day = render("grounds_day_zoom_" + std::to_string(step) + ".png");
            game_manager().toggle_day();
            dusk();
            const engine::Color water =
                day.pixel(static_cast<int>(screen_of(middle).x), static_cast<int>(screen_of(middle).y));
            if (step == 5) {
                EXPECT_GT(water.b - water.r, 60) << "the lake by day";
                EXPECT_EQ(soundscape_manager().lakes_in_screen.value(), 1) << "the lake ambience hears it";
            }
            EXPECT_FALSE(night == day) << "the night tints the world";
        }
    }

    std::size_t lit_lamps() {
        std::size_t lit = 0;
        for (const auto& fixture : main().fixture_manager.fixtures()) {
            if (const auto* lamp = dynamic_cast<const FixtureDecoration*>(fixture.get()))
                lit += lamp->are_lights_on();
        }
        return lit;
    }
};

TEST_F(GroundsScenario, ALakeShelterBuildingsFixturesAndScenerySpendAndRefundWhatTheyShould) {
    enter(false);
    sweep(TOOLS::BULLDOZER_SCENERY, kWorkWest, kWorkEast);
    // The figures leave out what clearing refunded and what the loan's monthly payments and the station's
    // maintenance have taken.
    const double cleared_refunds = money() - FinanceManager::kStartingMoney;
    // Undoes the money movements that depend on how much time has passed, so the expected figures
    // hold however many frames the steps take. Repayments count only for loans still listed as
    // current; maintenance is summed over the running month and the recorded ones.
    const auto balance = [&] {
        double repaid = 0.0;
        for (const LoanRecord& loan : finance_manager().current_loans())
            repaid += loan.due - loan.remaining_due;
        const auto maintained = [](const MonthRecord& month) {
            // The lookup gives null for a month without such a payment, which counts as zero.
            const double* paid = month.expenditures.find(IdRefs::PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE);
            return paid ? *paid : 0.0;
        };
        double maintenance = maintained(finance_manager().current_month_stats());
        for (const auto& month : finance_manager().monthly_stats()) maintenance += maintained(month);
        return money() - cleared_refunds + repaid + maintenance;
    };

    finance_manager().create_loan(10000.0);
    ASSERT_DOUBLE_EQ(balance(), 20000.0);
    select(TOOLS::PATH, &content_manager().paths.at(kPavedStone));
    drag({0, 0}, {19, 0});
    EXPECT_DOUBLE_EQ(balance(), 19800.0) << "twenty path cells";
    select(TOOLS::ENCLOSURE, &content_manager().fences.at(IdRefs::FENCE_TYPES::SMALL));
    drag({0, -6}, {7, -1});
    EXPECT_DOUBLE_EQ(balance(), 19560.0) << "twenty-four border cells";
    // Taken after the path and fence, which stay to the end, and before the lake, so that
    // everything built from here on must vanish without trace.
    const GroundsState before_lake = state();

    select(TOOLS::WATER, &*content_manager().lakes.begin());
    look_at({3, -3});
    // The stroke visits only the 12 edge cells, yet 16 must become water: the four inside, x 2..3
    // and y -4..-3, are filled as well.
    trace(lake_outline());
    EXPECT_EQ(water_cells(), 16u);
    EXPECT_TRUE(enclosure().water_availability());
    EXPECT_DOUBLE_EQ(balance(), 19560.0) << "lakes are free";

    build(TOOLS::SHELTER, content_manager().shelters.at(IdRefs::SHELTERS::WOODEN_SMALL), {6, -2});
    EXPECT_DOUBLE_EQ(balance(), 19060.0);
    EXPECT_EQ(enclosure().highest_shelter_level(), 1);

    // Searches the five building lists in turn. The explicit return type hands back the record
    // itself and not a copy, and an unknown id throws instead of yielding a null pointer.
    const auto building = [](BUILDINGS id) -> const building_resource& {
        const ContentManager& content = content_manager();
        for (const auto* list : {&content.eateries, &content.services, &content.shops,
                                 &content.administration, &content.restaurants}) {
            if (const building_resource* found = list->find(id)) return *found;
        }
        throw std::out_of_range("no building record");
    };
    build(TOOLS::EATERY, building(BUILDINGS::ICE_CREAM_STALL), {2, 1});
    build(TOOLS::SERVICE, building(BUILDINGS::SMALL_BATHROOM), {4, 1});
    build(TOOLS::BUILDING, building(BUILDINGS::SOURVENIR_STALL), {7, 1});
    build(TOOLS::ADMINISTRATION, building(BUILDINGS::ZOOKEEPER_STATION), {11, 2});
    build(TOOLS::RESTAURANT, building(BUILDINGS::RESTAURANT), {16, 3});
    EXPECT_DOUBLE_EQ(balance(), 6960.0) << "12 100.0 for the five";
    EXPECT_EQ(zoo_manager().zoo_buildings.size(), 5u);
    // The souvenir stall has no registry of its own here, so the four counts of one go with a
    // total of five.
    EXPECT_EQ(zoo_manager().eateries().size(), 1u);
    EXPECT_EQ(zoo_manager().toilets().size(), 1u);
    EXPECT_EQ(zoo_manager().restaurants().size(), 1u);
    EXPECT_EQ(zoo_manager().zookeeper_stations().size(), 1u);
    for (const Building* placed : main().building_manager.buildings())
        EXPECT_EQ(placed->direction, IdRefs::DIRECTIONS::E);

    select(TOOLS::FIXTURE, &content_manager().fixtures.at(IdRefs::FIXTURES::WOODEN_BENCH));
    look_at({12, 0});
    tap({12, 0});
    // Night falls between the bench and the lamp, and stays for the pictures below. One tap sets
    // two fixtures on a path cell, hence two lit lamps from a single tap.
    game_manager().toggle_day();
    select(TOOLS::FIXTURE, &content_manager().fixtures.at(IdRefs::FIXTURES::STEEL_LAMP));
    tap({13, 0});
    EXPECT_EQ(main().fixture_manager.fixtures_on({12, 0}).size(), 2u);
    EXPECT_EQ(lit_lamps(), 2u) << "placed at night, lit at once";
    EXPECT_DOUBLE_EQ(balance(), 6960.0) << "fixtures are free";

    select(TOOLS::TREE, &content_manager().trees.at(IdRefs::TREE_SPECIES::ACACIA));
    look_at({5, -5});
    for (const Cell cell : {Cell{5, -5}, Cell{6, -5}, Cell{5, -4}}) tap(cell);
    frames(60);
    EXPECT_DOUBLE_EQ(balance(), 6600.0) << "three acacias";
    EXPECT_DOUBLE_EQ(enclosure().vegetation_coverage(), 0.0875);
    select(TOOLS::VEGETATION, &content_manager().vegetation.at(IdRefs::VEGETATION_SPECIES::SHORT_GRASS));
    // These cells lie east of the fence, whose last column is x = 7, so the grass is planted
    // outside the enclosure.
    look_at({10, -3});
    for (const Cell cell : {Cell{10, -3}, Cell{11, -3}}) tap(cell);
    EXPECT_DOUBLE_EQ(balance(), 6590.0);
    select(TOOLS::NONE);
    render_day_and_night();

    // Buildings and the shelter go through their screens' remove button, the rest by the sweeps.
    for (const auto& [id, handle] : std::map(zoo_manager().zoo_buildings)) {
        // The loop walks a copy of the registry, because removing a building takes it out of the
        // original, and erasing there would upset the iteration.
        if (auto* placed = dynamic_cast<Building*>(handle.get())) placed->remove_building();
    }
    for (Shelter* shelter : main().shelter_manager.shelters()) shelter->remove_building();
    frames(30);
    // 6590 + 6050 + 51 = 12691; the 500 paid for the shelter does not come back.
    EXPECT_DOUBLE_EQ(balance(), 12691.0) << "half of 12 100.0 and 3.0 for each of 17 floor cells";
    // One sweep spans the acacias inside the fence and the grass outside it. Each acacia cost 120
    // and returns 60, so the balance rises by 180.
    sweep(TOOLS::BULLDOZER_SCENERY, {1, -6}, {12, -2});
    EXPECT_DOUBLE_EQ(balance(), 12871.0) << "half of each acacia; grasses refund nothing";
    sweep(TOOLS::BULLDOZER_WATER, {1, -5}, {4, -2});
    sweep(TOOLS::BULLDOZER_FIXTURE, {12, 0}, {13, 0});
    EXPECT_TRUE(main().fixture_manager.fixtures().empty());
    EXPECT_EQ(water_cells(), 0u);
    EXPECT_EQ(state(), before_lake) << "grid, registries and statistics as before the lake";
    // Lakes and fixtures cost nothing, so sweeping them away must not pay anything out either.
    EXPECT_DOUBLE_EQ(balance(), 12871.0);
}

}  // namespace
}  // namespace zoo::testing

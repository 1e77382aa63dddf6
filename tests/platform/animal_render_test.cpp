#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "animals/animal.h"
#include "animals/animal_feed.h"
#include "animals/animal_manager.h"
#include "changed_pixels.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/animal_drawing.h"
#include "render/enclosure_drawing.h"
#include "render/looks/palette.h"
#include "render/park_drawing.h"
#include "render/world_renderer.h"
#include "world/world_scene_fixture.h"

// Zebras in a corral with a stable and a feed spot, and capybaras with a lake next door, played for a
// while and drawn off screen at zoom steps 1 and 5. The pictures are written under "animals" in the folder
// the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Color;
using engine::Vec2;
using SPECIES = IdRefs::ANIMAL_SPECIES;

constexpr Cell kZebraCorner{0, 0};
constexpr Cell kCapybaraCorner{10, 0};
constexpr int kSide = 8;
constexpr int kPathRow = 1;
constexpr Cell kStable{6, 3};
constexpr Cell kFeedCell{2, 5};
constexpr Cell kLakeMiddle{14, 4};
constexpr Vec2 kLakeRadii{100.0, 50.0};

class AnimalRenderTest : public WorldSceneFixture {
  protected:
    AnimalRenderTest() {
        terrain_manager->generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
        lay(rect_cells({-1, kSide}, {kCapybaraCorner.x + kSide, kSide}), kPathRow);
        const fence_resource* corral = &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL);
        for (const Cell corner : {kZebraCorner, kCapybaraCorner}) {
            enclosure_manager->build_enclosure(
                {.cells = rect_cells(corner, corner + Cell{kSide - 1, kSide - 1}), .fence = corral});
        }
        play(engine::GameClock::kStepSeconds);
        shelter_manager->build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE),
                                       kStable, IdRefs::DIRECTIONS::S);
        std::vector<Vec2> outline;
        for (int i = 0; i < 12; ++i) {
            const double angle = i * std::numbers::pi / 6.0;
            outline.push_back(TileMapRef::cell_to_position(kLakeMiddle) +
                              Vec2{std::cos(angle) * kLakeRadii.x, std::sin(angle) * kLakeRadii.y});
        }
        water_manager.create_water_body(outline);
        play(1.0);
        const engine::Json meals = {{"meal_count", AnimalFeed::kFullMealCount},
                                    {"type", static_cast<int>(IdRefs::FEED_TYPES::HERBIVORE)}};
        zebra_enclosure().add_new_feed_instance(kFeedCell, &meals);
        tile_map_ref().layers().grid.visible = false;
    }

    Enclosure& zebra_enclosure() { return *enclosure_manager->enclosures().at(0); }
    Enclosure& capybara_enclosure() { return *enclosure_manager->enclosures().at(1); }

    // An adult with these needs, placed as a save places it; `extra` overrides the saved state.
    Animal& spawn(SPECIES id, Cell cell, double hunger, double rest, double play,
                  const engine::Json& extra = engine::Json::object()) {
        engine::Json state = {{"id", ++last_id_},     {"animal_gender", 1},
                              {"needs_rest", rest},   {"needs_hunger", hunger},
                              {"needs_play", play},   {"is_animal_pregnant", false},
                              {"months_pregnant", 0}, {"is_looking_for_mate", false},
                              {"is_infant", false},   {"months_of_life", 40}};
        state.update(extra);
        Animal* animal = animal_manager.spawn_animal(TileMapRef::cell_to_position(cell),
                                                     content_manager().animals.at(id), state);
        EXPECT_NE(animal, nullptr) << static_cast<int>(id) << " at " << cell.x << ", " << cell.y;
        return *animal;
    }

    // Plays on in steps until `done` holds, for at most `seconds`.
    template <typename Done>
    bool play_until(Done&& done, double seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 60.0) && !done(); ++step)
            play(engine::GameClock::kStepSeconds);
        return done();
    }

    // The frame as the game draws it, with or without the animals; a named one is written to `folder`.
    engine::Image render(bool with_animals, const std::string& name = {}, const char* folder = "animals") {
        const engine::View view = camera.view();
        const WorldRect rect = visible_world_rect(view, kWindow);
        const int level = WorldRenderer::detail_level(view);
        fences_.gather(*enclosure_manager, rect, level);
        animal_drawing_.gather(
            *enclosure_manager,
            with_animals ? std::span(animal_manager.animals()) : std::span<const std::unique_ptr<Animal>>{},
            rect, level);
        do {
            park_.gather({water_manager, *building_manager, *shelter_manager, fixture_manager,
                          lake_look(content_manager())},
                         rect, level);
        } while (!park_.complete());
        std::vector<WorldSprite> objects(fences_.fence_sprites().begin(), fences_.fence_sprites().end());
        objects.insert(objects.end(), animal_drawing_.sprites().begin(), animal_drawing_.sprites().end());
        objects.insert(objects.end(), park_.sprites().begin(), park_.sprites().end());
        renderer_.draw(view, tile_map_ref(), {.objects = objects, .enclosure_ground = &fences_.ground()});
        draw_animal_paths(target_.canvas(), animal_drawing_.paths());
        const engine::Image picture = target_.read_pixels();
        if (!name.empty()) {
            EXPECT_TRUE(platform::write_png(picture, platform::testing::picture_folder(folder) / name));
        }
        return picture;
    }

    // Renders the view centred on `centre` at a zoom step without and with the animals, writing the second.
    std::pair<engine::Image, engine::Image> shoot(Vec2 centre, int step, const std::string& name,
                                                  const char* folder) {
        signal_bus().move_camera_to.emit(centre);
        zoom_to(step);
        engine::Image without = render(false);
        return {std::move(without), render(true, name, folder)};
    }

    // What the animal changed on the screen within its frame.
    Changed changed_by(const Animal& animal, const engine::Image& without, const engine::Image& with) const {
        const Vec2 at = animal.position();
        const double side = frame_height(animal.animal_res(), animal.is_infant);
        return changed_between(without, with,
                               {camera.world_to_screen(at - Vec2{side / 2.0, side}),
                                camera.world_to_screen(at + Vec2{side / 2.0, 2.0})});
    }

    AnimalManager animal_manager;  // after the world it lives in, so that it goes first
    int last_id_ = 0;
    platform::OffscreenTarget target_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    WorldRenderer renderer_{target_.canvas(), kAllChunksAtOnce};
    EnclosureDrawing fences_{target_.canvas()};
    AnimalDrawing animal_drawing_{target_.canvas()};
    ParkDrawing park_{target_.canvas()};
};

// Zebras walk, eat at the feed spot and rest in the stable; capybaras swim in their lake next door;
// droppings lie about and smiles float up. Every animal in view shows at its place: the zebras in black
// and white, the capybaras brown.
TEST_F(AnimalRenderTest, ZebrasAndCapybarasAtZoomStepsOneAndFive) {
    Animal& hungry = spawn(SPECIES::ZEBRA, {3, 6}, 20.0, 95.0, 95.0);
    Animal& tired = spawn(SPECIES::ZEBRA, {5, 6}, 95.0, 10.0, 95.0);
    spawn(SPECIES::ZEBRA, {1, 2}, 95.0, 95.0, 50.0);
    spawn(SPECIES::ZEBRA, {3, 1}, 95.0, 95.0, 50.0);
    for (const Cell cell : {Cell{13, 3}, Cell{14, 5}, Cell{11, 6}, Cell{16, 1}})
        spawn(SPECIES::CAPYBARA, cell, 95.0, 95.0, 50.0);
    for (const Cell cell : {Cell{1, 4}, Cell{4, 3}, Cell{12, 1}})
        zebra_enclosure().restore_dropping(TileMapRef::cell_to_position(cell), IdRefs::DROPPING_SIZES::LARGE);
    capybara_enclosure().restore_dropping(TileMapRef::cell_to_position({16, 6}),
                                          IdRefs::DROPPING_SIZES::SMALL);

    // A swimmer well inside the lake's outline (the lake's cells reach a little beyond it).
    const auto swimmer = [&]() -> Animal* {
        const Vec2 middle = TileMapRef::cell_to_position(kLakeMiddle);
        for (const auto& animal : animal_manager.animals()) {
            const Vec2 off = animal->position() - middle;
            const double reach =
                off.x * off.x / (kLakeRadii.x * kLakeRadii.x) + off.y * off.y / (kLakeRadii.y * kLakeRadii.y);
            if (animal->is_swimming() && reach < 0.6) return animal.get();
        }
        return nullptr;
    };
    ASSERT_TRUE(play_until(
        [&] {
            return hungry.current_state() == ANIMAL_STATES::EATING && tired.is_inside_shelter() && swimmer();
        },
        60.0));
    Animal* in_the_lake = swimmer();
    for (const auto& animal : animal_manager.animals())
        animal->spawn_smile(animal->is_swimming() ? ANIMAL_ICONS::BAD_SMILE : ANIMAL_ICONS::HAPPY_SMILE);
    play(0.3);

    struct Shot {
        const char* name;
        Vec2 centre;
        int step;
    };
    const Vec2 zebras = TileMapRef::cell_to_position(kZebraCorner + Cell{kSide / 2, kSide / 2});
    const Vec2 capybaras = TileMapRef::cell_to_position(kCapybaraCorner + Cell{kSide / 2, kSide / 2});
    const Shot shots[] = {{"zebras_zoom_1.png", zebras, 1},
                          {"capybaras_zoom_1.png", capybaras, 1},
                          {"zebra_eating_zoom_5.png", hungry.position(), 5},
                          {"capybara_swimming_zoom_5.png", in_the_lake->position(), 5}};
    for (const Shot& shot : shots) {
        const auto [without, with] = shoot(shot.centre, shot.step, shot.name, "animals");
        for (const auto& animal : animal_manager.animals()) {
            const Vec2 at = camera.world_to_screen(animal->position());
            if (animal->is_inside_shelter() || at.x < 0 || at.y < 0 || at.x >= kWindow.x || at.y >= kWindow.y)
                continue;
            const Changed shown = changed_by(*animal, without, with);
            const std::string what = std::string(shot.name) + " " + animal->animal_name;
            EXPECT_GT(shown.count, 30 * shot.step * shot.step) << what;
            if (animal->animal_species() == SPECIES::CAPYBARA && !animal->is_swimming()) {
                EXPECT_GT(shown.mean.r, shown.mean.b + 30) << what;
            }
        }
    }
}

// The stages of a life in the world: a flamingo egg by the lake, a zebra cub, two zebras mating under
// their hearts, and a dead zebra with its icon.
TEST_F(AnimalRenderTest, AnEggACubHeartsAndADeadAnimalAtZoomStepsOneAndFive) {
    Animal& egg = spawn(SPECIES::AMERICAN_FLAMINGO, {12, 6}, 95.0, 95.0, 95.0,
                        {{"is_egg", true}, {"is_infant", true}, {"months_of_life", 0}});
    spawn(SPECIES::AMERICAN_FLAMINGO, {13, 6}, 95.0, 95.0, 95.0);
    Animal& cub =
        spawn(SPECIES::ZEBRA, {2, 6}, 95.0, 95.0, 95.0, {{"is_infant", true}, {"months_of_life", 2}});
    Animal& male = spawn(
        SPECIES::ZEBRA, {4, 3}, 95.0, 95.0, 95.0,
        {{"animal_gender", static_cast<int>(IdRefs::ANIMAL_GENDERS::MALE)}, {"is_looking_for_mate", true}});
    Animal& female = spawn(
        SPECIES::ZEBRA, {5, 4}, 95.0, 95.0, 95.0,
        {{"animal_gender", static_cast<int>(IdRefs::ANIMAL_GENDERS::FEMALE)}, {"is_looking_for_mate", true}});
    Animal& dead = spawn(SPECIES::ZEBRA, {1, 2}, 95.0, 95.0, 95.0);
    dead.die(IdRefs::CAUSE_OF_DEATH::UNDETERMINED);
    male.look_for_mate();
    ASSERT_TRUE(play_until([&] { return male.current_state() == ANIMAL_STATES::MATING; }, 30.0));
    ASSERT_TRUE(egg.is_egg);
    ASSERT_TRUE(cub.is_infant);
    play(0.5);  // the hearts float up

    const Vec2 zebras = TileMapRef::cell_to_position(kZebraCorner + Cell{kSide / 2, kSide / 2});
    const auto [far_without, far_with] = shoot(zebras, 1, "life_stages_zoom_1.png", "animal_screens");
    struct Shot {
        const char* name;
        const Animal* subject;
    };
    const Shot shots[] = {{"egg_zoom_5.png", &egg},
                          {"cub_zoom_5.png", &cub},
                          {"hearts_zoom_5.png", &female},
                          {"dead_zoom_5.png", &dead}};
    for (const Shot& shot : shots) {
        const Vec2 with_its_icon = shot.subject->position() - Vec2{0.0, 40.0};
        const auto [without, with] = shoot(with_its_icon, 5, shot.name, "animal_screens");
        EXPECT_GT(changed_by(*shot.subject, without, with).count, 100) << shot.name;
    }
    EXPECT_EQ(male.floating_icon()->icon, ANIMAL_ICONS::HEART);
    EXPECT_EQ(dead.floating_icon()->icon, ANIMAL_ICONS::DEAD_ICON);
}

}  // namespace
}  // namespace zoo::testing

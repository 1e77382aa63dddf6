#include "render/animal_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "animals/animal_fixture.h"
#include "engine/recording_canvas.h"
#include "render/structure_sprites.h"
#include "services/helpers.h"
#include "world/shelters/shelter.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using SPECIES = IdRefs::ANIMAL_SPECIES;

constexpr WorldRect kWholeWorld{{-1e6, -1e6}, {1e6, 1e6}};
constexpr int kLevel = 2;

// A 6 x 6 enclosure whose path runs along y = 0.
class AnimalDrawingTest : public AnimalFixture {
  protected:
    AnimalDrawingTest() : enclosure(&build({0, -6}, {5, -1})) {}

    std::span<const WorldSprite> gather(const WorldRect& rect = kWholeWorld) {
        drawing.gather(enclosures, animals.animals(), rect, kLevel);
        return drawing.sprites();
    }
    static WorldRect around(Vec2 at, double reach) {
        return {at - Vec2{reach, reach}, at + Vec2{reach, reach}};
    }
    static Vec2 middle_of(const engine::Sprite& sprite) { return sprite.position + sprite.size / 2.0; }

    Enclosure* enclosure;
    engine::test::RecordingCanvas canvas{{1280.0, 720.0}};
    AnimalDrawing drawing{canvas};
};

// An animal brings its shadow, its frame and, for a moment, its floating icon, all where it stands and
// in its draw order, in that order. The icon starts above it, rises, fades and goes.
TEST_F(AnimalDrawingTest, AnAnimalBringsItsShadowFrameAndFloatingIconInItsOrder) {
    Animal& animal = zebra({2, -3});
    animal.spawn_smile(ANIMAL_ICONS::HAPPY_SMILE);
    auto sprites = gather();
    ASSERT_EQ(sprites.size(), 3u);
    const Vec2 at = animal.position();
    for (const WorldSprite& sprite : sprites) {
        EXPECT_EQ(sprite.position, at);
        EXPECT_EQ(sprite.draw_order, animal.z_index());
    }
    const auto& [shadow, frame, icon] = std::tie(sprites[0], sprites[1], sprites[2]);
    EXPECT_NEAR(middle_of(shadow.sprite).y, at.y, 1.0);
    EXPECT_LT(frame.sprite.size.y, frame_height(animal.animal_res(), false) + 0.01);
    EXPECT_NEAR(frame.sprite.position.y + frame.sprite.size.y, at.y, 4.0) << "on its feet";
    EXPECT_EQ(middle_of(icon.sprite), at + icon_offset(animal.animal_res()));
    EXPECT_EQ(icon.sprite.tint.a, 255);

    play(Animal::kIconShowSeconds + Animal::kIconRiseSeconds);
    sprites = gather();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_NEAR(middle_of(sprites[2].sprite).y,
                animal.position().y + icon_offset(animal.animal_res()).y - Animal::kIconRise, 1e-6);
    play(Animal::kIconFadeSeconds / 2.0);
    EXPECT_LT(gather()[2].sprite.tint.a, 200) << "fading";
    play(Animal::kIconFadeSeconds);
    EXPECT_EQ(gather().size(), 2u) << "gone";
}

// Only animals whose pictures meet the view are gathered. One that comes into view is told, and takes
// the draw order of the cell it stands on.
TEST_F(AnimalDrawingTest, AnimalsInViewAreGatheredAndComingIntoViewTakeTheirCellsOrder) {
    Animal& near = zebra({1, -2}, 1);
    Animal& far = zebra({4, -4}, 2);
    for (Animal* animal : {&near, &far}) animal->change_state(ANIMAL_STATES::RESTING);  // standing still
    ASSERT_EQ(near.z_index(), 0);
    ASSERT_EQ(far.z_index(), 0);

    const auto standing_at = [](std::span<const WorldSprite> sprites, const Animal& animal) {
        return std::ranges::count(sprites, animal.position(), &WorldSprite::position);
    };
    const auto near_only = gather(around(near.position(), 20.0));
    EXPECT_GE(standing_at(near_only, near), 2);
    EXPECT_EQ(standing_at(near_only, near), static_cast<long>(near_only.size()));
    EXPECT_EQ(near.z_index(), Helpers::get_current_tile_z_index(near.position()));
    EXPECT_EQ(far.z_index(), 0) << "out of view, untold";
    EXPECT_GE(standing_at(gather(kWholeWorld), far), 2);
    EXPECT_EQ(far.z_index(), Helpers::get_current_tile_z_index(far.position()));
    EXPECT_TRUE(gather({{1e5, 1e5}, {1e5 + 10.0, 1e5 + 10.0}}).empty());
}

// Resting in a stable, a zebra carries the stable's inside order and is drawn below every strip of the
// stable's picture, behind its walls.
TEST_F(AnimalDrawingTest, AnAnimalInAShelterDrawsInTheSheltersInsideOrder) {
    Shelter* stable = shelters.build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE),
                                             {2, -4}, IdRefs::DIRECTIONS::E);
    ASSERT_NE(stable, nullptr);
    play(0.5);
    Animal& animal = *place(SPECIES::ZEBRA, {4, -2}, state(1, 95, 10, 95));
    for (int step = 0; step < 60 * 60 && !animal.is_inside_shelter(); ++step)
        play(engine::GameClock::kStepSeconds);
    ASSERT_TRUE(animal.is_inside_shelter());
    EXPECT_EQ(animal.z_index(), stable->shelter_interior_z_index());
    std::vector<WorldSprite> walls;
    StructureSprites structures{canvas};
    structures.add_shelter(*stable, kWholeWorld, kLevel, walls);
    ASSERT_FALSE(walls.empty());
    const int lowest_wall = std::ranges::min(walls, {}, &WorldSprite::draw_order).draw_order;
    const auto sprites = gather();
    ASSERT_GE(sprites.size(), 2u);
    for (const WorldSprite& sprite : sprites) EXPECT_EQ(sprite.draw_order, lowest_wall - 1);
}

// An egg lies in place of the animal: its shadow and its small egg.
TEST_F(AnimalDrawingTest, AnEggShowsInPlaceOfTheAnimal) {
    Animal& animal = zebra({2, -3});
    const double animal_height = gather()[1].sprite.size.y;
    animal.is_egg = true;
    const auto sprites = gather();
    ASSERT_GE(sprites.size(), 2u);
    EXPECT_LT(sprites[1].sprite.size.y, animal_height / 2.0);
    EXPECT_NEAR(middle_of(sprites[1].sprite).x, animal.position().x, 2.0);
}

// An animal whose path drawing is on has the path still ahead of it drawn, from where it stands to its
// goal's cell; switched off, none.
TEST_F(AnimalDrawingTest, AnAnimalDrawsThePathAheadWhileItsPathDrawingIsOn) {
    Animal& animal = zebra({1, -2});
    animal.change_state(ANIMAL_STATES::WANDER);
    play(0.2);
    ASSERT_NE(animal.agent(), nullptr);
    const std::vector<Cell> ahead = animal.agent()->path_ahead();
    ASSERT_FALSE(ahead.empty());
    gather();
    EXPECT_TRUE(drawing.paths().empty());

    animal.debug_toggle_pathfinding_draw();
    gather();
    ASSERT_EQ(drawing.paths().size(), 1u);
    const std::vector<Vec2>& path = drawing.paths().front();
    ASSERT_EQ(path.size(), ahead.size() + 1);
    EXPECT_EQ(path.front(), animal.position());
    EXPECT_EQ(path.back(), TileMapRef::cell_to_position(ahead.back()));

    canvas.draws.clear();
    draw_animal_paths(canvas, drawing.paths());
    EXPECT_EQ(canvas.draws.size(), ahead.size()) << "one short piece per cell";

    animal.debug_toggle_pathfinding_draw();
    gather();
    EXPECT_TRUE(drawing.paths().empty());
}

}  // namespace
}  // namespace zoo::testing

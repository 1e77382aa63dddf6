#include "render/animal_drawing.h"

#include <algorithm>
#include <unordered_set>

#include "animals/animal_feed.h"
#include "animals/dropping.h"
#include "core/content/records/animal_resource.h"
#include "render/looks/animal_marks.h"
#include "render/structure_sprites.h"
#include "render/walk_paths.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/shelters/shelter.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Vec2;

void add(std::vector<WorldSprite>& list, std::optional<WorldSprite> sprite) {
    if (sprite) list.push_back(*sprite);
}

// Where an animal's pictures may show: its adult frame (a cub's is smaller, an egg smaller still), its
// shadow and its floating icon at its highest.
WorldRect animal_area(const Animal& animal) {
    const animal_resource& species = animal.animal_res();
    const double side = frame_height(species, false);
    const StandingFrame shadow = animal_shadow_frame();
    const double half_width =
        std::max({side / 2.0, shadow.max.x * species.shadow_scale, AnimalSprites::kIconSize / 2.0});
    const double icon_top = icon_offset(species).y - Animal::kIconRise - AnimalSprites::kIconSize / 2.0;
    const double top = std::min(icon_top, species.sprite_y_offset - side);
    const double bottom = std::max<double>(species.sprite_y_offset, shadow.max.y * species.shadow_scale);
    const Vec2 at = animal.position();
    return {{at.x - half_width, at.y + top}, {at.x + half_width, at.y + bottom}};
}

// A shelter is drawn in strips in the orders of its front cells, so the inside order an animal carries in
// it (the shelter's own order less a step) stands for one below the lowest strip. It counts while the
// animal stands on the shelter's cells: inside, or leaping in or out.
int draw_order_of(const Animal& animal) {
    const Shelter* shelter = animal.target_shelter();
    if (!shelter || animal.z_index() != shelter->shelter_interior_z_index()) return animal.z_index();
    const std::vector<engine::Cell>& cells = shelter->used_coordinates();
    if (std::ranges::find(cells, TileMapRef::position_to_cell(animal.position())) == cells.end())
        return animal.z_index();
    return StructureSprites::lowest_order(*shelter) + shelter->shelter_interior_z_index() -
           shelter->z_index();
}

}  // namespace

void AnimalDrawing::gather(const EnclosureManager& manager, std::span<const std::unique_ptr<Animal>> animals,
                           const WorldRect& rect, int level) {
    sprites_.clear();
    paths_.clear();
    gather_feed(manager, rect, level);
    gather_animals(animals, rect, level);
}

void AnimalDrawing::gather_feed(const EnclosureManager& manager, const WorldRect& rect, int level) {
    feed_.begin_frame();
    for (const auto& enclosure : manager.enclosures()) {
        if (enclosure->is_removed()) continue;
        for (const auto& feed : enclosure->feed_instances())
            add(sprites_, feed_.feed_spot(*feed, rect, level));
        for (const auto& dropping : enclosure->droppings())
            add(sprites_, feed_.dropping(*dropping, rect, level));
    }
}

// An animal is told when it comes on screen and when it goes off it, not at every frame between.
void AnimalDrawing::gather_animals(std::span<const std::unique_ptr<Animal>> animals, const WorldRect& rect,
                                   int level) {
    animals_.begin_frame();
    std::unordered_set<const Animal*> was_on_screen;
    for (const engine::Handle<Animal>& shown : on_screen_)
        if (shown) was_on_screen.insert(shown.get());
    on_screen_.clear();
    for (const auto& owned : animals) {
        if (!owned) continue;  // it left during this step
        Animal& animal = *owned;
        const bool shows = animal_area(animal).meets(rect);
        const bool showed = was_on_screen.contains(&animal);
        if (shows && !showed) animal.on_visibility_entered();
        if (!shows && showed) animal.on_visibility_exited();
        if (!shows) continue;
        on_screen_.emplace_back(&animal);
        add_animal(animal, level);
        if (animal.draws_path() && animal.agent())
            paths_.push_back(walk_path(animal.position(), animal.agent()->path_ahead()));
    }
}

// Its shadow, then the animal or its egg, then its icon: one draw order and one place keep them in
// that order.
void AnimalDrawing::add_animal(const Animal& animal, int level) {
    const animal_resource& species = animal.animal_res();
    const Vec2 at = animal.position();
    const int order = draw_order_of(animal);
    sprites_.emplace_back(at, animals_.shadow(species, at, level), order);
    if (animal.is_egg) {
        sprites_.emplace_back(at, animals_.egg(species, at, level), order);
    } else {
        const AnimalFrame frame = animal_frame(animal.sprite_y(), animal.sprite_x(), animal.frame(),
                                               animal.flip_h(), animal.is_dead);
        sprites_.emplace_back(at, animals_.animal(species, animal.is_infant, frame, at, level), order);
    }
    if (const auto& icon = animal.floating_icon()) {
        const Vec2 icon_at = at + icon_offset(species) - Vec2{0.0, icon->rise};
        sprites_.emplace_back(at, animals_.icon(icon->icon, icon_at, icon->alpha, level), order);
    }
}

void draw_animal_paths(engine::Canvas& canvas, std::span<const std::vector<Vec2>> paths) {
    draw_walk_paths(canvas, paths, AnimalDrawing::kPathColor);
}

}  // namespace zoo

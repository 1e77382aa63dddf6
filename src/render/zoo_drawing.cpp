/*
 * Turns the state of the world's managers into one drawn frame. Gatherers first collect what the
 * visible rectangle and detail level call for; their sprites are then joined into one list, which
 * the world renderer sorts and draws over the ground. Overlays follow on the same canvas, some
 * under the frame's tint and the paths after it is lifted.
 */
#include "render/zoo_drawing.h"

#include "buildings/building_manager.h"
#include "core/content_manager.h"
#include "render/effects_renderer.h"
#include "render/lake_preview.h"
#include "render/visible_cells.h"
#include "render/walk_paths.h"
#include "scene/main.h"
#include "services/effects.h"
#include "staff/staff_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

// Each lake's visibility detector stands at its centroid.
void follow_lakes_on_screen(WaterManager& water, const WorldRect& rect) {
    // Lakes are told on each call, not just on a change, so both handlers must bear repeated
    // calls.
    for (Lake* lake : water.lakes()) {
        if (rect.contains(lake->centroid())) {
            lake->on_visibility_entered();
        } else {
            lake->on_visibility_exited();
        }
    }
}

// A building rings its till only while its start cell shows.
void follow_buildings_on_screen(BuildingManager& buildings, const WorldRect& rect) {
    for (Building* building : buildings.placed_buildings())
        building->on_screen = rect.contains(building->position);
}

}  // namespace

bool ZooDrawing::draw(const engine::View& view, Main& main, engine::Color tint) {
    canvas_.set_view(view);
    // The renderer works out the same rectangle from the same view, so what is gathered here fits
    // what it draws.
    const WorldRect rect = visible_world_rect(view, canvas_.size());
    const int level = WorldRenderer::detail_level(view);
    enclosures_.gather(main.enclosure_manager, rect, level);
    animals_.gather(main.enclosure_manager, main.animal_manager.animals(), rect, level);
    groups_.gather(main.peep_manager.peep_groups(), rect, level);
    staff_.gather(staff_manager(), rect, level);
    scenery_.gather(main.scenery_manager, rect, level);
    follow_lakes_on_screen(main.water_manager, rect);
    follow_buildings_on_screen(main.building_manager, rect);
    park_.gather({main.water_manager, main.building_manager, main.shelter_manager, main.fixture_manager,
                  lake_look(content_manager())},
                 rect, level);
    // assign() drops the last frame's sprites but keeps the storage. The order of joining settles
    // ties in the renderer's stable sort: a fence and an animal with equal draw order and y are
    // drawn fence first, so the animal covers it.
    sprites_.assign(enclosures_.fence_sprites().begin(), enclosures_.fence_sprites().end());
    sprites_.insert(sprites_.end(), animals_.sprites().begin(), animals_.sprites().end());
    sprites_.insert(sprites_.end(), groups_.sprites().begin(), groups_.sprites().end());
    sprites_.insert(sprites_.end(), staff_.sprites().begin(), staff_.sprites().end());
    sprites_.insert(sprites_.end(), scenery_.sprites().begin(), scenery_.sprites().end());
    sprites_.insert(sprites_.end(), park_.sprites().begin(), park_.sprites().end());

    // Remembered so that the canvas leaves with the tint it came with; the paths below are drawn
    // after the return to it and keep their own colours.
    const engine::Color untinted = canvas_.tint();
    canvas_.set_tint(tint);
    const bool ground_complete = renderer_.draw(
        view, tile_map_ref(), {.objects = sprites_, .enclosure_ground = &enclosures_.ground()});
    draw_lake_preview(canvas_, main.water_manager.placeholder());
    draw_one_shot_effects(canvas_, effects());
    draw_lights(canvas_, park_.lights());
    canvas_.set_tint(untinted);
    draw_animal_paths(canvas_, animals_.paths());
    draw_walk_paths(canvas_, staff_.paths(), StaffDrawing::kPathColor);
    // Either side may still have pictures to make, so both must be complete before the caller may
    // stop redrawing.
    return ground_complete && park_.complete();
}

}  // namespace zoo

/*
 * Collects the sprites of lakes, buildings, shelters and fixtures into one list and the lamps'
 * light into another, both refilled by each gather. The caller draws the light separately through
 * draw_lights, after the world.
 */
#include "render/park_drawing.h"

#include "buildings/building_manager.h"
#include "core/content_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/shelters/shelter_manager.h"
#include "world/water/lake.h"
#include "world/water/water_manager.h"

namespace zoo {

namespace {

template <typename Sprite>
void add(std::vector<Sprite>& list, std::optional<Sprite> sprite) {
    // An empty optional means there is nothing to show, so gather can pass results on unchecked.
    if (sprite) list.push_back(*sprite);
}

}  // namespace

void ParkDrawing::gather(const ParkObjects& objects, const WorldRect& rect, int level) {
    lakes_.begin_frame();
    structures_.begin_frame();
    fixtures_.begin_frame();
    // Spans taken from sprites() or lights() view these vectors, so they must not be used across a
    // gather.
    sprites_.clear();
    lights_.clear();
    for (const Lake* lake : objects.water.lakes()) {
        if (!lake->is_removed()) add(sprites_, lakes_.sprite(*lake, objects.lake_look, rect, level));
    }
    for (const Building* building : objects.buildings.buildings())
        structures_.add_building(*building, rect, level, sprites_);
    for (const Shelter* shelter : objects.shelters.shelters())
        structures_.add_shelter(*shelter, rect, level, sprites_);
    for (const auto& fixture : objects.fixtures.fixtures()) {
        add(sprites_, fixtures_.fixture(*fixture, rect, level));
        // A lamp gives its body to one list and its light to the other; other kinds of fixture
        // fail the cast.
        if (const auto* lamp = dynamic_cast<const FixtureDecoration*>(fixture.get()))
            add(lights_, fixtures_.light(*lamp, rect, level));
    }
}

LakeLook lake_look(const ContentManager& catalogue) {
    if (catalogue.lakes.empty()) return {engine::Color::hex(0x4a90c8), engine::Color::hex(0xe3cf94)};
    return catalogue.lakes.begin()->look;
}

void draw_lights(engine::Canvas& canvas, std::span<const engine::Sprite> lights) {
    // The canvas's tint is put back afterwards, so later drawing keeps it.
    const engine::Color tint = canvas.tint();
    canvas.set_tint(engine::kWhite);
    for (const engine::Sprite& light : lights) canvas.draw_sprite(light);
    canvas.set_tint(tint);
}

}  // namespace zoo

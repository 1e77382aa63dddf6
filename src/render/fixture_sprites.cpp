/*
 * Turns a fixture, or the glow of a lit lamp, into a sprite, giving nothing when its standing
 * rectangle misses the visible one. Both kinds of picture sit in one texture cache under a key of
 * record, variant and detail level, and a painter callback goes along with each request.
 */
#include "render/fixture_sprites.h"

#include "render/looks/fixture_sheet.h"
#include "render/standing_sprite.h"
#include "world/fixtures/fixture.h"

namespace zoo {

namespace {

constexpr engine::Color kOutline{40, 30, 24, 140};
// The glow shares its lamp's record and the cache with the lamp's own picture, so this number must
// differ from every direction, or the two would get the same key.
constexpr int kLightVariant = 8;  // beyond the four sides

}  // namespace

std::optional<WorldSprite> FixtureSprites::fixture(const Fixture& fixture, const WorldRect& rect, int level) {
    const StandingFrame frame = fixture_frame();
    const engine::Vec2 at = fixture.side_position();
    if (!standing_rect(frame, at).meets(rect)) return std::nullopt;
    const fixture_resource& record = fixture.fixture_res();
    const engine::Sprite sprite = standing_sprite(
        textures_, record_key(&record, static_cast<int>(fixture.direction()), level), frame, at, level,
        kOutline,
        [&](engine::ImagePainter& painter) { draw_fixture(painter, record.look, fixture.direction()); });
    // The scale is applied to the finished sprite about its standing point and is not in the key,
    // so fixtures of one record share a picture at any scale.
    return WorldSprite(at, scaled_about(sprite, at, fixture.scale()), fixture.draw_order());
}

std::optional<engine::Sprite> FixtureSprites::light(const FixtureDecoration& lamp, const WorldRect& rect,
                                                    int level) {
    if (lamp.type() != IdRefs::FIXTURE_TYPES::LIGHT || !lamp.are_lights_on()) return std::nullopt;
    const StandingFrame frame = lamp_glow_frame();
    const engine::Vec2 at = lamp.side_position();
    if (!standing_rect(frame, at).meets(rect)) return std::nullopt;
    const fixture_resource& record = lamp.fixture_res();
    return standing_sprite(textures_, record_key(&record, kLightVariant, level), frame, at, level,
                           std::nullopt,
                           [&](engine::ImagePainter& painter) { draw_lamp_glow(painter, record.look); });
}

}  // namespace zoo

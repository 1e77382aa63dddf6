/*
 * Makes the sprites of feed spots and droppings: each is first tested against the rectangle by its
 * standing frame, and only one that meets it asks the cache for a picture.
 */
#include "render/feed_sprites.h"

#include "animals/animal_feed.h"
#include "animals/dropping.h"
#include "render/looks/dropping_sheet.h"
#include "render/looks/feed_spot_sheet.h"
#include "render/standing_sprite.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

constexpr engine::Color kOutline{40, 30, 24, 140};
// Part of the cache key: without it a dropping, whose row is 0, would share its key with the feed
// spot of row 0 in the same column.
enum class Kind { FEED_SPOT, DROPPING };

}  // namespace

std::optional<WorldSprite> FeedSprites::feed_spot(const AnimalFeed& feed, const WorldRect& rect, int level) {
    const StandingFrame frame = feed_spot_frame();
    const engine::Vec2 at = feed.position();
    if (!standing_rect(frame, at).meets(rect)) return std::nullopt;
    const int row = feed.sprite_y();
    const int column = feed.sprite_column();
    // The painter uses just the row and column that are in the key; anything more it came to
    // depend on would have to join the key, or a stale picture would be shown.
    return WorldSprite(
        at, standing_sprite(textures_, tile_key(static_cast<int>(Kind::FEED_SPOT), row, column, level), frame,
                            at, level, kOutline,
                            [&](engine::ImagePainter& painter) { draw_feed_spot(painter, row, column); }));
}

std::optional<WorldSprite> FeedSprites::dropping(const Dropping& dropping, const WorldRect& rect, int level) {
    const StandingFrame frame = dropping_frame();
    const engine::Vec2 at = dropping.position();
    if (!standing_rect(frame, at).meets(rect)) return std::nullopt;
    const int column = dropping.sprite_column();
    return WorldSprite(
        at, standing_sprite(textures_, tile_key(static_cast<int>(Kind::DROPPING), 0, column, level), frame,
                            at, level, kOutline,
                            [&](engine::ImagePainter& painter) { draw_dropping(painter, column); }));
}

}  // namespace zoo

/*
 * Gives a sprite the draw order of the tile it stands on.
 */
#include "render/world_sprite.h"

#include "services/helpers.h"

namespace zoo {

WorldSprite::WorldSprite(engine::Vec2 standing_at, engine::Sprite picture)
    : WorldSprite(standing_at, picture, Helpers::get_current_tile_z_index(standing_at)) {}

}  // namespace zoo

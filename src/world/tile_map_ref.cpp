#include "world/tile_map_ref.h"

namespace zoo {

void TileMapRef::reset() {}

}  // namespace zoo

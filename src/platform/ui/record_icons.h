#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "platform/ui/image_texture.h"

namespace zoo {
class ContentRecord;
}

namespace platform {

// Textures of content records' icons for the interface (species, buildings, scenery and every other
// record with a look), drawn once per record and size.
class RecordIcons {
  public:
    explicit RecordIcons(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The icon of `record` `pixels` wide, made on first use; null for a record without a look or when
    // the renderer cannot make it.
    SDL_Texture* get(const zoo::ContentRecord& record, int pixels);

  private:
    SDL_Renderer* renderer_;
    std::map<std::pair<const zoo::ContentRecord*, int>, TexturePtr> textures_;
};

}  // namespace platform

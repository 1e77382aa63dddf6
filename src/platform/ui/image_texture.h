#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/image.h"

namespace platform {

using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// A static texture of `image` for the interface, blended and smoothly scaled; null when the renderer
// cannot make it.
TexturePtr image_texture(SDL_Renderer* renderer, const engine::Image& image);

// Textures of pictures, each made once for its key (what it shows and its size in pixels) and kept.
template <typename Key>
class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The texture of `key`, made from the image `draw()` returns on first use; null when the renderer
    // cannot make it, which is not tried again.
    template <typename Draw>
    SDL_Texture* get(const Key& key, Draw&& draw) {
        if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();
        return textures_.emplace(key, image_texture(renderer_, draw())).first->second.get();
    }

  private:
    SDL_Renderer* renderer_;
    std::map<Key, TexturePtr> textures_;
};

}  // namespace platform

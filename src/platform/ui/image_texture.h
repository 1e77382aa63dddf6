#pragma once

#include <SDL.h>

#include <memory>

#include "engine/image.h"

namespace platform {

using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// A static texture of `image` for the interface, blended and smoothly scaled; null when the renderer
// cannot make it.
TexturePtr image_texture(SDL_Renderer* renderer, const engine::Image& image);

}  // namespace platform

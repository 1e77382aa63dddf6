#pragma once

#include <SDL.h>

#include <utility>

#include "platform/ui/image_texture.h"
#include "render/looks/score_pictures.h"

namespace platform {

// Textures of the score's pictures (stars, the group's and the social-media team's faces), drawn
// once per picture and size.
class ScorePictureTextures {
  public:
    explicit ScorePictureTextures(SDL_Renderer* renderer) : textures_(renderer) {}

    // The picture `pixels` wide, made on first use; null when the renderer cannot make it.
    SDL_Texture* get(zoo::ScorePicture picture, int pixels);

  private:
    PictureTextures<std::pair<zoo::ScorePicture, int>> textures_;
};

}  // namespace platform

#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "core/id_refs.h"

namespace zoo {
class animal_resource;
}

namespace platform {

// Textures of species icons for the interface, drawn once per species and size.
class SpeciesIcons {
  public:
    explicit SpeciesIcons(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The icon of `species` `pixels` wide, made on first use; null when the renderer cannot make it.
    SDL_Texture* get(const zoo::animal_resource& species, int pixels);

  private:
    using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    SDL_Renderer* renderer_;
    std::map<std::pair<zoo::IdRefs::ANIMAL_SPECIES, int>, TexturePtr> textures_;
};

}  // namespace platform

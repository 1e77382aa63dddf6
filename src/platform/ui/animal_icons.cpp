/*
 * Makes a species' icon texture on first request and caches it by species id and pixel size, so
 * each size is rendered separately.
 */
#include "platform/ui/animal_icons.h"

#include "animals/animal_resource.h"
#include "render/looks/icons.h"

namespace platform {

SDL_Texture* SpeciesIcons::get(const zoo::animal_resource& species, int pixels) {
    const auto key = std::make_pair(species.id, pixels);
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();

    const engine::Image image = zoo::make_icon(species.look, pixels);
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width(), image.height()),
                       &SDL_DestroyTexture);
    if (texture) {
        // RGBA32 means bytes in R, G, B, A order on every platform, and pitch gives the image's
        // row length.
        SDL_UpdateTexture(texture.get(), nullptr, image.bytes().data(), image.pitch());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // The map keeps ownership; callers must not destroy the texture.
    return textures_.emplace(key, std::move(texture)).first->second.get();  // a failure is not retried
}

}  // namespace platform

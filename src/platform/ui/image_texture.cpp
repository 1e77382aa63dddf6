/*
 * Copies an image's pixels into a new SDL texture, which the returned pointer owns and destroys.
 */
#include "platform/ui/image_texture.h"

namespace platform {

TexturePtr image_texture(SDL_Renderer* renderer, const engine::Image& image) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width(), image.height()),
                       &SDL_DestroyTexture);
    if (!texture) return texture;
    // The null rectangle means the whole texture, which was created at the image's size.
    SDL_UpdateTexture(texture.get(), nullptr, image.bytes().data(), image.pitch());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform

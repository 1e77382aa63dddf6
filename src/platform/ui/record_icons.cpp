#include "platform/ui/record_icons.h"

#include <optional>

#include "render/looks/icons.h"
#include "world/construction/card_records.h"

namespace platform {

SDL_Texture* RecordIcons::get(const zoo::ContentRecord& record, int pixels) {
    const auto key = std::make_pair(&record, pixels);
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();

    std::optional<engine::Image> image;
    zoo::visit_card_record(record, [&](const auto& typed) { image = zoo::make_icon(typed.look, pixels); });
    TexturePtr texture(nullptr, &SDL_DestroyTexture);
    if (image) {
        texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        image->width(), image->height()));
    }
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, image->bytes().data(), image->pitch());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return textures_.emplace(key, std::move(texture)).first->second.get();  // a failure is not retried
}

}  // namespace platform

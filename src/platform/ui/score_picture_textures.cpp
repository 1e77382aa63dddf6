#include "platform/ui/score_picture_textures.h"

namespace platform {

SDL_Texture* ScorePictureTextures::get(zoo::ScorePicture picture, int pixels) {
    const auto key = std::make_pair(picture, pixels);
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();
    TexturePtr texture = image_texture(renderer_, zoo::make_score_picture(picture, pixels));
    return textures_.emplace(key, std::move(texture)).first->second.get();  // a failure is not retried
}

}  // namespace platform

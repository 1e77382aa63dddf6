/*
 * Keys the textures by picture and size together, and supplies the function that makes a picture.
 */
#include "platform/ui/score_picture_textures.h"

namespace platform {

SDL_Texture* ScorePictureTextures::get(zoo::ScorePicture picture, int pixels) {
    return textures_.get({picture, pixels}, [&] { return zoo::make_score_picture(picture, pixels); });
}

}  // namespace platform

/*
 * Reads the font file into memory once, bakes it into an ImGui atlas and uploads the pixels to an
 * SDL texture. Another build repeats the baking and the upload from the same bytes. Empty bytes
 * select ImGui's built-in font.
 */
#include "platform/ui_fonts.h"

#include <stdexcept>
#include <string>

#include "engine/file_io.h"
#include "engine/log.h"

namespace platform {

UiFonts::UiFonts(SDL_Renderer* renderer, const std::filesystem::path& font_file, float pixel_size)
    : renderer_(renderer), font_data_(engine::read_file(font_file).value_or("")) {
    if (font_data_.empty())
        engine::log_line("UI font " + font_file.string() + " cannot be read, using the built-in font");
    build(pixel_size);
}

UiFonts::~UiFonts() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void UiFonts::build(float pixel_size) {
    atlas_.Clear();
    ImFontConfig config;
    config.SizePixels = pixel_size;
    config.GlyphRanges = kUiGlyphRanges;
    if (font_data_.empty()) {
        font_ = atlas_.AddFontDefault(&config);
    } else {
        // font_data_ keeps ownership of the bytes; otherwise the atlas would free memory that
        // belongs to the string.
        config.FontDataOwnedByAtlas = false;
        font_ = atlas_.AddFontFromMemoryTTF(font_data_.data(), static_cast<int>(font_data_.size()),
                                            pixel_size, &config, kUiGlyphRanges);
    }

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas_.GetTexDataAsRGBA32(&pixels, &width, &height);
    // If the creation below fails, texture_ becomes null, so the destructor cannot destroy the old
    // texture a second time.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture_) throw std::runtime_error(std::string("cannot create the font texture: ") + SDL_GetError());
    // The pitch is in bytes, four per RGBA pixel: an atlas 512 wide has rows of 2048.
    SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    atlas_.SetTexID(texture_);
    atlas_.ClearTexData();
}

}  // namespace platform

#pragma once

#include <SDL.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/ui_font_file.h"

namespace platform {

inline constexpr float kDefaultUiFontSize = 16.0f;

// The characters baked into the atlas, as pairs of first and last code points ending in 0: Latin with
// its accents (Portuguese, and the other Latin-script languages a translation may bring), the general
// punctuation ("…", dashes, curly quotes) and the euro sign.
inline constexpr ImWchar kUiGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010,
                                             0x205E, 0x20AC, 0x20AC, 0};

// The one font of the game: baked into an ImGui font atlas whose texture lives on an SDL_Renderer.
// ImGui draws with it and so does the canvas text. Falls back to ImGui's built-in font when the
// font file cannot be read.
class UiFonts {
  public:
    explicit UiFonts(SDL_Renderer* renderer, const std::filesystem::path& font_file = ui_font_file(),
                     float pixel_size = kDefaultUiFontSize);
    ~UiFonts();
    UiFonts(const UiFonts&) = delete;
    UiFonts& operator=(const UiFonts&) = delete;

    // Bakes the atlas again at another size (the UI scale); call between ImGui frames.
    void build(float pixel_size);

    ImFontAtlas* atlas() { return &atlas_; }
    const ImFont& font() const { return *font_; }
    SDL_Texture* texture() const { return texture_; }
    bool uses_fallback() const { return font_data_.empty(); }

  private:
    SDL_Renderer* renderer_;
    std::string font_data_;  // the atlas reads it again on every build
    ImFontAtlas atlas_;
    ImFont* font_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace platform

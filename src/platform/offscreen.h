#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/image.h"
#include "platform/sdl_canvas.h"
#include "platform/ui_fonts.h"

namespace platform {

// A canvas drawn in memory by SDL's software renderer: needs no display, and draws the same
// pixels on every run. For pictures and render tests.
class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);

    SdlCanvas& canvas() { return canvas_; }
    UiFonts& fonts() { return fonts_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    engine::Image read_pixels() const { return canvas_.read_pixels(); }

  private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    UiFonts fonts_;
    SdlCanvas canvas_;
};

// Writes `image` as a PNG file; false (and a log line) when it cannot.
bool write_png(const engine::Image& image, const std::filesystem::path& path);

}  // namespace platform

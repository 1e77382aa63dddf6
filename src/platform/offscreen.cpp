/*
 * Builds a software-rendered canvas on an in-memory RGBA surface, and saves images as PNG files.
 * Failing to make the surface or the renderer throws, whereas write_png() logs the failure and
 * returns false.
 */
#include "platform/offscreen.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/log.h"

namespace platform {

namespace {

SDL_Surface* create_surface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("cannot create an off-screen surface: ") + SDL_GetError());
    return surface;
}

SDL_Renderer* create_renderer(SDL_Surface* surface) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer)
        throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    return renderer;
}

}  // namespace

// Each member needs earlier ones, so their order matters. Destruction runs in reverse: the canvas
// goes before the renderer, and the renderer before the surface it draws on.
OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(create_surface(width, height), &SDL_FreeSurface),
      renderer_(create_renderer(surface_.get()), &SDL_DestroyRenderer),
      fonts_(renderer_.get()),
      canvas_(renderer_.get(), fonts_) {}

bool write_png(const engine::Image& image, const std::filesystem::path& path) {
    // SDL only reads the pixels, though the call takes them as writable.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes().data()), image.width(),
                                           image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) engine::log_line("cannot write " + path.string() + ": " + SDL_GetError());
    // The surface only wraps the image's memory, so freeing it leaves the pixels alone; SDL
    // accepts null here.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace platform

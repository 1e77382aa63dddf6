#include "platform/render_driver.h"

#include <array>
#include <string>

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The name of the OpenGL driver behind `renderer`, empty for a renderer of another kind.
std::string gl_renderer_name(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool is_software_rasteriser(std::string_view gl_renderer) {
    constexpr std::array<std::string_view, 4> kCpuDrivers = {"llvmpipe", "softpipe", "Software Rasterizer",
                                                             "swrast"};
    for (std::string_view driver : kCpuDrivers) {
        if (gl_renderer.find(driver) != std::string_view::npos) return true;
    }
    return false;
}

SDL_Renderer* create_window_renderer(SDL_Window* window) {
    // The software renderer draws into the window's surface; left to itself SDL may back that surface
    // with an OpenGL texture, on a CPU driver where there is no GPU.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        if (SDL_Renderer* chosen = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return chosen;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && is_software_rasteriser(gl_renderer_name(renderer))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace platform

#pragma once

#include <SDL.h>

#include <string_view>

namespace platform {

// True for the names OpenGL gives its drivers that draw on the CPU (Mesa's llvmpipe and softpipe,
// the classic swrast): on such a machine SDL's own software renderer costs less, on one thread.
bool is_software_rasteriser(std::string_view gl_renderer);

// The window's renderer: the GPU's with vsync where there is a GPU, else SDL's software renderer on
// the display's plain framebuffer. A renderer named in SDL_RENDER_DRIVER is taken as it is. Null when
// none can be made.
SDL_Renderer* create_window_renderer(SDL_Window* window);

}  // namespace platform

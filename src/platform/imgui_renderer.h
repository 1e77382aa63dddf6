#pragma once

#include <SDL.h>
#include <imgui.h>

#include "platform/frame_fingerprint.h"

namespace platform {

// Draws Dear ImGui's output on an SDL_Renderer through SDL_RenderGeometry. Texture ids are
// SDL_Texture pointers (the font atlas's is set by UiFonts). Registers itself as the renderer
// backend of the current ImGui context for its lifetime.
class ImguiRenderer {
  public:
    explicit ImguiRenderer(SDL_Renderer* renderer);
    ~ImguiRenderer();
    ImguiRenderer(const ImguiRenderer&) = delete;
    ImguiRenderer& operator=(const ImguiRenderer&) = delete;

    // Draws one frame's lists over what is on the renderer, then restores its clip and scale.
    void render(const ImDrawData& draw_data);

  private:
    void render_list(const ImDrawList& list);

    SDL_Renderer* renderer_;
};

// Feeds everything `draw_data` draws into `fingerprint`.
void add_to_fingerprint(const ImDrawData& draw_data, FrameFingerprint& fingerprint);

}  // namespace platform

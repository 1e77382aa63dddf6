/*
 * Replays ImGui's draw lists as SDL geometry calls, one for each drawing command whose clip
 * rectangle is not empty, and can hash the same data so that equal frames are recognised. render()
 * sets the framebuffer scale and blending once, then walks the lists in order, as later commands
 * cover earlier ones. The constructor and destructor both touch the current ImGui context, so it
 * must exist before this object and outlive it.
 */
#include "platform/imgui_renderer.h"

#include <cstddef>

namespace platform {

namespace {

// The renderer state that drawing ImGui changes, put back when it goes out of scope.
class SavedRenderState {
  public:
    explicit SavedRenderState(SDL_Renderer* renderer) : renderer_(renderer) {
        // With clipping off the saved rectangle means nothing, so this flag decides whether the
        // destructor passes the rectangle or null.
        clipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer_, &clip_);
        SDL_RenderGetScale(renderer_, &scale_x_, &scale_y_);
    }
    ~SavedRenderState() {
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
        SDL_RenderSetScale(renderer_, scale_x_, scale_y_);
    }
    SavedRenderState(const SavedRenderState&) = delete;
    SavedRenderState& operator=(const SavedRenderState&) = delete;

  private:
    SDL_Renderer* renderer_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    float scale_x_ = 1.0f;
    float scale_y_ = 1.0f;
};

}  // namespace

ImguiRenderer::ImguiRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "zoo_sdl_renderer";
    // Tells ImGui that VtxOffset is honoured; with 16-bit indices this lets one list hold more
    // than 65,535 vertices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

ImguiRenderer::~ImguiRenderer() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = nullptr;
    io.BackendFlags &= ~ImGuiBackendFlags_RendererHasVtxOffset;
}

void ImguiRenderer::render(const ImDrawData& draw_data) {
    if (draw_data.DisplaySize.x <= 0.0f || draw_data.DisplaySize.y <= 0.0f) return;  // minimised
    const SavedRenderState saved(renderer_);
    // ImGui works in window units; the renderer's output may have more pixels (high-DPI).
    SDL_RenderSetScale(renderer_, draw_data.FramebufferScale.x, draw_data.FramebufferScale.y);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < draw_data.CmdListsCount; ++i) render_list(*draw_data.CmdLists[i]);
}

void ImguiRenderer::render_list(const ImDrawList& list) {
    // One viewport: DisplayPos is (0, 0), so positions and clip rectangles are renderer coordinates.
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback) {
            // The reset request needs nothing: every command below sets all the state it uses.
            if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
            continue;
        }
        // ClipRect holds two corners, not a size: (10, 20, 110, 70) becomes x 10, y 20, width 100,
        // height 50.
        const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                            static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                            static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &clip);

        // Indices count from VtxOffset, so the vertex pointer starts there and the count covers
        // the rest of the list: with 5000 vertices and an offset of 4000, 1000 remain.
        const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
        const int vertex_count = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
        // ImU32 colours are R, G, B, A in memory, as SDL_Color is.
        SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), &vertices->pos.x,
                              sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&vertices->col),
                              sizeof(ImDrawVert), &vertices->uv.x, sizeof(ImDrawVert), vertex_count,
                              list.IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                              sizeof(ImDrawIdx));
    }
}

// Positions go in rounded to a fraction of a pixel; colours, texture coordinates, indices and
// commands go in exactly. The display size and scale are included because they can change the
// picture while the lists stay the same.
void add_to_fingerprint(const ImDrawData& draw_data, FrameFingerprint& fingerprint) {
    fingerprint.add(draw_data.DisplaySize);
    fingerprint.add(draw_data.FramebufferScale);
    for (int i = 0; i < draw_data.CmdListsCount; ++i) {
        const ImDrawList& list = *draw_data.CmdLists[i];
        for (const ImDrawVert& v : list.VtxBuffer) {
            fingerprint.add_point(v.pos.x, v.pos.y);
            fingerprint.add(v.uv);
            fingerprint.add(v.col);
        }
        fingerprint.add(std::span<const ImDrawIdx>(list.IdxBuffer.Data, list.IdxBuffer.Size));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            fingerprint.add(cmd.ClipRect);
            // The id stands for the texture here: new pixels behind the same id do not change the
            // digest.
            fingerprint.add(cmd.GetTexID());
            fingerprint.add(cmd.VtxOffset);
            fingerprint.add(cmd.IdxOffset);
            fingerprint.add(cmd.ElemCount);
            fingerprint.add(cmd.UserCallback);
        }
    }
}

}  // namespace platform

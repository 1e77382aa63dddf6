#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/frame_fingerprint.h"

namespace platform {

// The draws of one frame kept back from the renderer, with their fingerprint, until the frame is
// known to show something new: then replay() draws them in order; otherwise they are dropped.
// Textures destroyed meanwhile live on until the draws that use them are replayed or dropped.
class HeldDraws {
  public:
    HeldDraws() = default;
    ~HeldDraws();
    HeldDraws(const HeldDraws&) = delete;
    HeldDraws& operator=(const HeldDraws&) = delete;

    void clear(SDL_Color color);
    // `texture_key` names the texture's contents for the fingerprint: an SDL_Texture's address may come
    // back for a new texture.
    void geometry(SDL_Texture* texture, std::uint64_t texture_key, std::span<const SDL_Vertex> vertices,
                  std::span<const int> indices);
    void clip(const std::optional<SDL_Rect>& rect);
    void destroy_later(SDL_Texture* texture) { doomed_.push_back(texture); }

    const FrameFingerprint& fingerprint() const { return fingerprint_; }
    // Draws everything held on `renderer`, then drops it.
    void replay(SDL_Renderer* renderer);
    void drop();

  private:
    enum class Kind { CLEAR, GEOMETRY, CLIP, NO_CLIP };
    struct Draw {
        Kind kind;
        SDL_Color color{};
        SDL_Rect rect{};
        SDL_Texture* texture = nullptr;
        int first_vertex = 0;
        int vertex_count = 0;
        int first_index = 0;
        int index_count = 0;
    };

    void destroy_doomed();

    std::vector<Draw> draws_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Texture*> doomed_;
    FrameFingerprint fingerprint_;
};

}  // namespace platform

/*
 * Records a frame's clears, geometry and clip changes in order while hashing the same data, so the
 * caller can compare the fingerprint before any of it reaches the renderer. The vertices and
 * indices of all draws are copied into two shared arrays, and each draw keeps offsets and counts
 * into them. Replaying and dropping both end in drop(), which empties the record, restarts the
 * fingerprint and only then frees the textures queued for destruction.
 */
#include "platform/held_draws.h"

namespace platform {

HeldDraws::~HeldDraws() { destroy_doomed(); }

void HeldDraws::clear(SDL_Color color) {
    draws_.push_back({.kind = Kind::CLEAR, .color = color});
    fingerprint_.add(Kind::CLEAR);
    fingerprint_.add(color);
}

void HeldDraws::geometry(SDL_Texture* texture, std::uint64_t texture_key,
                         std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // The offsets are taken before the arrays grow. Indices stay relative to their own draw: after
    // a first draw of 4 vertices, the next has first_vertex 4 and its indices still count from 0.
    draws_.push_back({.kind = Kind::GEOMETRY,
                      .texture = texture,
                      .first_vertex = static_cast<int>(vertices_.size()),
                      .vertex_count = static_cast<int>(vertices.size()),
                      .first_index = static_cast<int>(indices_.size()),
                      .index_count = static_cast<int>(indices.size())});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    fingerprint_.add(Kind::GEOMETRY);
    fingerprint_.add(texture_key);
    for (const SDL_Vertex& v : vertices) {
        fingerprint_.add_point(v.position.x, v.position.y);
        fingerprint_.add(v.color);
        fingerprint_.add(v.tex_coord);
    }
    fingerprint_.add(indices);
}

void HeldDraws::clip(const std::optional<SDL_Rect>& rect) {
    const Kind kind = rect ? Kind::CLIP : Kind::NO_CLIP;
    draws_.push_back({.kind = kind, .rect = rect.value_or(SDL_Rect{})});
    fingerprint_.add(kind);
    if (rect) fingerprint_.add(*rect);
}

void HeldDraws::replay(SDL_Renderer* renderer) {
    for (const Draw& draw : draws_) {
        switch (draw.kind) {
            case Kind::CLEAR:
                SDL_SetRenderDrawColor(renderer, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::GEOMETRY:
                // The pointers are formed only now, since the arrays may have moved while they
                // grew.
                SDL_RenderGeometry(renderer, draw.texture, vertices_.data() + draw.first_vertex,
                                   draw.vertex_count, indices_.data() + draw.first_index, draw.index_count);
                break;
            case Kind::CLIP:
                SDL_RenderSetClipRect(renderer, &draw.rect);
                break;
            case Kind::NO_CLIP:
                SDL_RenderSetClipRect(renderer, nullptr);
                break;
        }
    }
    drop();
}

void HeldDraws::drop() {
    draws_.clear();
    vertices_.clear();
    indices_.clear();
    fingerprint_ = {};
    destroy_doomed();
}

void HeldDraws::destroy_doomed() {
    for (SDL_Texture* texture : doomed_) SDL_DestroyTexture(texture);
    doomed_.clear();
}

}  // namespace platform

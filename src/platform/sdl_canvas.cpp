/*
 * Implements the canvas on an SDL renderer, turning triangles, quads and text into SDL vertices or
 * texture copies. While holding_ is set, clears, clips and geometry go to held_ instead, until
 * draw_held() or drop_held() ends the hold. Textures are looked up by id, and that id, not the SDL
 * address, goes into the fingerprint. One layout routine serves both measuring and drawing text,
 * so the two agree on where glyphs fall.
 */
#include "platform/sdl_canvas.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Lays `text` out from (0, 0) at `scale` times the atlas font size, calling `on_glyph(glyph, pen)`
// for each glyph; returns the extent of the text.
template <typename OnGlyph>
engine::Vec2 lay_out(const ImFont& font, std::string_view text, double scale, OnGlyph&& on_glyph) {
    const double line_height = font.FontSize * scale;
    double width = 0.0;
    engine::Vec2 pen;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        unsigned int codepoint = 0;
        // Advancing by at least one byte keeps the loop moving even if the decoder reports none
        // consumed.
        at += std::max(ImTextCharFromUtf8(&codepoint, at, end), 1);
        if (codepoint == '\n') {
            // The width is that of the widest line, so each line end folds its pen position into
            // the maximum; the last line is folded in at the return.
            width = std::max(width, pen.x);
            pen = {0.0, pen.y + line_height};
            continue;
        }
        // Code points beyond ImGui's configured maximum take the fallback character, since the
        // cast could cut them down to a different one.
        const ImWchar c =
            codepoint <= IM_UNICODE_CODEPOINT_MAX ? static_cast<ImWchar>(codepoint) : font.FallbackChar;
        const ImFontGlyph* glyph = font.FindGlyph(c);
        if (!glyph) continue;
        on_glyph(*glyph, pen);
        pen.x += glyph->AdvanceX * scale;
    }
    // Line breaks have already moved the pen down, and the last line adds its own height: "A\nB"
    // at a line height of 20 gives 20 + 20 = 40. A trailing newline therefore counts as one more,
    // empty line.
    return {std::max(width, pen.x), text.empty() ? 0.0 : pen.y + line_height};
}

// The font atlas's key among the canvas's texture ids, which count up from 1; a new atlas makes the
// window redraw whatever its fingerprint.
constexpr std::uint64_t kFontTextureKey = ~std::uint64_t{0};

void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const UiFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    // The canvas owns its textures, and SDL ties them to the renderer, so the renderer has to
    // outlive the canvas.
    for (const auto& [id, texture] : textures_) SDL_DestroyTexture(texture.texture);
}

engine::Vec2 SdlCanvas::size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void SdlCanvas::clear(engine::Color color) {
    if (holding_) {
        held_.clear({color.r, color.g, color.b, color.a});
        return;
    }
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

engine::TextureId SdlCanvas::create_texture(const engine::Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width(), image.height());
    if (!texture) fail("cannot create a texture");
    SDL_UpdateTexture(texture, nullptr, image.bytes().data(), image.pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const engine::TextureId id = next_texture_++;
    textures_.emplace(id, Texture{texture, image.width(), image.height()});
    return id;
}

void SdlCanvas::destroy_texture(engine::TextureId texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    // A held draw may still point at this texture, so its destruction waits for the replay or
    // drop. The id is forgotten at once either way.
    if (holding_) {
        held_.destroy_later(found->second.texture);
    } else {
        SDL_DestroyTexture(found->second.texture);
    }
    textures_.erase(found);
}

engine::Vec2 SdlCanvas::measure_text(std::string_view text, double size) const {
    const ImFont& font = fonts_.font();
    return lay_out(font, text, size / font.FontSize, [](const ImFontGlyph&, engine::Vec2) {});
}

engine::Image SdlCanvas::read_pixels() const {
    const engine::Vec2 extent = size();
    engine::Image image(static_cast<int>(extent.x), static_cast<int>(extent.y));
    // Draws still being held have not reached the renderer, so they are missing from what is read
    // here.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(),
                             image.pitch()) != 0) {
        fail("cannot read the rendered pixels");
    }
    return image;
}

void SdlCanvas::draw_triangles(engine::TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (texture == engine::kNoTexture) {
        render(nullptr, engine::kNoTexture, {1.0, 1.0}, vertices, indices);
        return;
    }
    const auto found = textures_.find(texture);
    assert(found != textures_.end() && "drawing with a destroyed texture");
    if (found == textures_.end()) return;
    const Texture& t = found->second;
    // Vertex u and v count texels, while SDL wants 0 to 1: u 32 on a texture 128 wide becomes
    // 0.25.
    render(t.texture, texture, {1.0 / t.width, 1.0 / t.height}, vertices, indices);
}

void SdlCanvas::draw_quad(engine::TextureId texture, std::span<const Vertex, 4> corners) {
    // The direct copy takes corners 0 and 2 as opposite ends of an upright rectangle, and corner
    // 0's colour as the tint of the whole quad.
    const Vertex& first = corners[0];
    const Vertex& last = corners[2];
    const auto whole = [](float value) { return value == std::floor(value); };
    const auto found = textures_.find(texture);
    // SDL's copy takes an integer source rectangle, so fractional texels fall back to
    // Canvas::draw_quad(), as do an unknown texture and a frame being held.
    if (holding_ || found == textures_.end() || !whole(first.u) || !whole(first.v) || !whole(last.u) ||
        !whole(last.v)) {
        Canvas::draw_quad(texture, corners);
        return;
    }
    SDL_Texture* sdl_texture = found->second.texture;
    // Reversed texels mean a mirrored picture: u running from 32 down to 16 gives a source at 16,
    // 16 wide, flipped horizontally.
    const int flip =
        (first.u > last.u ? SDL_FLIP_HORIZONTAL : 0) | (first.v > last.v ? SDL_FLIP_VERTICAL : 0);
    const auto u0 = static_cast<int>(std::min(first.u, last.u));
    const auto v0 = static_cast<int>(std::min(first.v, last.v));
    const SDL_Rect source{u0, v0, static_cast<int>(std::max(first.u, last.u)) - u0,
                          static_cast<int>(std::max(first.v, last.v)) - v0};
    const SDL_FRect target{first.x, first.y, last.x - first.x, last.y - first.y};
    // The tint stays on the texture after a copy, so it is set anew each time; SDL_RenderGeometry
    // ignores it and uses vertex colours.
    SDL_SetTextureColorMod(sdl_texture, first.color.r, first.color.g, first.color.b);
    SDL_SetTextureAlphaMod(sdl_texture, first.color.a);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, sdl_texture, &source, &target);
    } else {
        SDL_RenderCopyExF(renderer_, sdl_texture, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlCanvas::draw_text_on_screen(std::string_view text, engine::Vec2 top_left, double size,
                                    engine::Color color) {
    const ImFont& font = fonts_.font();
    const double scale = size / font.FontSize;
    text_vertices_.clear();
    text_indices_.clear();
    lay_out(font, text, scale, [&](const ImFontGlyph& glyph, engine::Vec2 pen) {
        // Blank glyphs such as a space move the pen but need no quad.
        if (!glyph.Visible) return;
        const engine::Vec2 a = top_left + pen + engine::Vec2{glyph.X0, glyph.Y0} * scale;
        const engine::Vec2 b = top_left + pen + engine::Vec2{glyph.X1, glyph.Y1} * scale;
        const int first = static_cast<int>(text_vertices_.size());
        const auto x0 = static_cast<float>(a.x);
        const auto y0 = static_cast<float>(a.y);
        const auto x1 = static_cast<float>(b.x);
        const auto y1 = static_cast<float>(b.y);
        text_vertices_.push_back({x0, y0, color, glyph.U0, glyph.V0});
        text_vertices_.push_back({x1, y0, color, glyph.U1, glyph.V0});
        text_vertices_.push_back({x1, y1, color, glyph.U1, glyph.V1});
        text_vertices_.push_back({x0, y1, color, glyph.U0, glyph.V1});
        // Two triangles share the diagonal from corner 0 to corner 2: for the second visible glyph
        // first is 4, giving 4, 5, 6 and 4, 6, 7.
        text_indices_.insert(text_indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    });
    render(fonts_.texture(), kFontTextureKey, {1.0, 1.0}, text_vertices_, text_indices_);
}

void SdlCanvas::set_clip(const std::optional<engine::PixelRect>& screen_rect) {
    if (holding_) {
        held_.clip(screen_rect ? std::optional<SDL_Rect>(
                                     {screen_rect->x, screen_rect->y, screen_rect->w, screen_rect->h})
                               : std::nullopt);
        return;
    }
    if (!screen_rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{screen_rect->x, screen_rect->y, screen_rect->w, screen_rect->h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::render(SDL_Texture* texture, std::uint64_t texture_key, engine::Vec2 uv_scale,
                       std::span<const Vertex> vertices, std::span<const int> indices) {
    // Text made only of spaces ends here, and an empty draw leaves no trace in the held record or
    // its fingerprint.
    if (indices.empty()) return;
    sdl_vertices_.clear();
    for (const Vertex& v : vertices) {
        sdl_vertices_.push_back(
            {{v.x, v.y},
             {v.color.r, v.color.g, v.color.b, v.color.a},
             {static_cast<float>(v.u * uv_scale.x), static_cast<float>(v.v * uv_scale.y)}});
    }
    if (holding_) {
        // The held record copies the vertices, so the next draw can reuse this scratch buffer.
        held_.geometry(texture, texture_key, sdl_vertices_, indices);
        return;
    }
    SDL_RenderGeometry(renderer_, texture, sdl_vertices_.data(), static_cast<int>(sdl_vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlCanvas::draw_held() {
    held_.replay(renderer_);
    holding_ = false;
}

void SdlCanvas::drop_held() {
    // Held clip changes are dropped too, so the renderer keeps the clip it had before the hold.
    held_.drop();
    holding_ = false;
}

}  // namespace platform

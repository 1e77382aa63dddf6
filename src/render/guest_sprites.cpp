/*
 * Turns a guest's sheet frame, tints and world position into sprites whose textures sit in one
 * cache, keyed by kind, row, column and detail level. A texture is painted by the callback handed
 * to the cache. Tints, mirroring and opacity are set on the sprite afterwards and never enter a
 * key, so guests of different colours share textures.
 */
#include "render/guest_sprites.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/detail_level.h"
#include "render/looks/bubble_strips.h"
#include "render/looks/guest_sheet.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

using engine::Vec2;

// Cache keys: a kind for each layer of the sheet's frames, then one for each bubble strip.
constexpr int layer_kind(int layer) { return layer; }
// The layers use kinds 0 to kGuestLayers - 1, so the bubbles start right after them. A shared kind
// would let a bubble and a layer with equal row, column and level take each other's texture.
constexpr int kThoughtKind = kGuestLayers;
constexpr int kMoneyKind = kGuestLayers + 1;

engine::Color tint_of(GuestLayer layer, const GuestTints& tints) {
    switch (layer) {
        case GuestLayer::BODY:
            return tints.body;
        case GuestLayer::SKIN:
            return tints.skin;
        case GuestLayer::HAIR:
            return tints.hair;
        case GuestLayer::DETAILS:
            break;
    }
    // A white tint leaves the details in the colours they were painted with.
    return engine::kWhite;
}

}  // namespace

GuestPicture GuestSprites::guest(GuestFrame asked, const GuestTints& tints, Vec2 at, int level) {
    // Clamped before the key is built, so a row past the end finds the last row's texture instead
    // of storing a second copy under another key.
    const GuestFrame frame{std::clamp(asked.row, 0, kGuestSheetRows - 1),
                           std::clamp(asked.column, 0, kGuestSheetColumns - 1), asked.flip};
    const int pixels = detail_pixels(kGuestFrame, level);
    const double scale = pixels / static_cast<double>(kGuestFrame);  // the frame's side exactly
    const Vec2 top_left = at - Vec2{kGuestFeetX, kGuestFeetY};
    std::optional<PictureLayers> drawn;  // all layers at once, when any is missing
    GuestPicture picture;
    for (int layer = 0; layer < kGuestLayers; ++layer) {
        const CachedTexture& texture =
            textures_.get(tile_key(layer_kind(layer), frame.row, frame.column, level), [&] {
                // One call paints all the layers. The first missing layer keeps the result for the
                // others, and a guest whose layers are all cached paints nothing.
                if (!drawn) drawn = make_guest_frame(frame.row, frame.column, pixels);
                return (*drawn)[static_cast<std::size_t>(layer)];
            });
        engine::Sprite sprite = texture.opaque_sprite(top_left, scale, frame.flip);
        sprite.tint = tint_of(static_cast<GuestLayer>(layer), tints);
        picture[static_cast<std::size_t>(layer)] = sprite;
    }
    return picture;
}

engine::Sprite GuestSprites::thought_bubble(int asked, Vec2 at, int level) {
    const int frame = std::clamp(asked, 0, kThoughtBubbleFrames - 1);
    const CachedTexture& picture = textures_.get(tile_key(kThoughtKind, 0, frame, level), [&] {
        return make_thought_bubble(frame, detail_pixels(kThoughtBubbleSize, level));
    });
    return picture.centred_sprite(at + kThoughtBubbleOffset, kThoughtBubbleSize);
}

engine::Sprite GuestSprites::money_bubble(int asked, Vec2 at, double alpha, int level) {
    const int frame = std::clamp(asked, 0, kMoneyBubbleFrames - 1);
    const CachedTexture& picture = textures_.get(tile_key(kMoneyKind, 0, frame, level), [&] {
        return make_money_bubble(frame, detail_pixels(kMoneyBubbleSize, level));
    });
    engine::Sprite sprite = picture.centred_sprite(at, kMoneyBubbleSize);
    // The clamp comes before the cast because a value above 255 would wrap in a byte. An alpha of
    // 0.5 gives 127.5, which rounds to 128.
    sprite.tint = engine::kWhite.with_alpha(
        static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0)));
    return sprite;
}

// Joins the guest's frame with the bubble's square. The top comes from the bubble alone, so the
// bubble must reach at least as high as the frame. The right edge takes the feet to stand midway
// across the frame.
WorldRect GuestSprites::area(Vec2 at) {
    const Vec2 bubble = at + kThoughtBubbleOffset;
    const double half = kThoughtBubbleSize / 2.0;
    return {{std::min(at.x - kGuestFeetX, bubble.x - half), bubble.y - half},
            {std::max(at.x + kGuestFeetX, bubble.x + half), at.y + kGuestFrame - kGuestFeetY}};
}

}  // namespace zoo

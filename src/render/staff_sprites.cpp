/*
 * Builds the world sprites of staff members and the icons above them. A sheet cell is drawn
 * without a member's colours, one texture per layer, and the colours go on as sprite tints, so
 * members who differ in skin or hair share the same textures. The icons go through the same
 * texture cache, under kinds numbered after those of the sheets. Portraits bypass that cache: they
 * are made as plain images, with the tints handed to the drawing code.
 */
#include "render/staff_sprites.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/color_refs.h"
#include "render/detail_level.h"
#include "render/looks/staff_sheet.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

using engine::Vec2;

// Cache keys: a kind for each sheet and layer, then one for each icon.
constexpr int kSheets = 5;
// Sheets take kStaffLayers consecutive numbers each, so sheet 2, layer 1 gets 2 * kStaffLayers +
// 1. Two pictures sharing a kind would be served each other's texture, so kSheets must grow with
// the enum or a new sheet runs into the icons' kinds.
constexpr int layer_kind(STAFF_SHEETS sheet, int layer) {
    return static_cast<int>(sheet) * kStaffLayers + layer;
}
constexpr int kQuestKind = kSheets * kStaffLayers;
constexpr int kTiredKind = kQuestKind + 1;

// DETAILS keeps the colours it was drawn in: white leaves a sprite's pixels as they are.
engine::Color tint_of(StaffLayer layer, const StaffTints& tints) {
    switch (layer) {
        case StaffLayer::SKIN:
            return tints.skin;
        case StaffLayer::HAIR:
            return tints.hair;
        case StaffLayer::DETAILS:
            break;
    }
    return engine::kWhite;
}

// An index outside the palette, negative or too large, leaves `into` untouched, so the caller must
// have put the default there first.
void pick(const std::vector<engine::Color>& palette, int index, engine::Color& into) {
    if (index >= 0 && index < static_cast<int>(palette.size()))
        into = palette[static_cast<std::size_t>(index)];
}

// The chief has one sheet for both genders, so `male` is ignored there; the other kinds choose by
// it.
STAFF_SHEETS portrait_sheet(const StaffPortrait& portrait) {
    switch (portrait.kind) {
        case PORTRAIT_KINDS::CHIEF_ZOOKEEPER:
            return STAFF_SHEETS::CHIEF_ZOOKEEPER;
        case PORTRAIT_KINDS::SOCIAL_MEDIA:
            return portrait.male ? STAFF_SHEETS::SOCIAL_MEDIA_MALE : STAFF_SHEETS::SOCIAL_MEDIA_FEMALE;
        case PORTRAIT_KINDS::ZOOKEEPER:
            break;
    }
    return portrait.male ? STAFF_SHEETS::ZOOKEEPER_MALE : STAFF_SHEETS::ZOOKEEPER_FEMALE;
}

}  // namespace

StaffTints staff_tints_of(const StaffData& record) {
    StaffTints tints;
    pick(color_refs().skin_colors, record.skin_color_index, tints.skin);
    pick(color_refs().hair_colors, record.hair_color_index, tints.hair);
    return tints;
}

engine::Image staff_portrait_of(const StaffPortrait& portrait, int pixels) {
    StaffTints tints;
    if (portrait.skin_color) tints.skin = *portrait.skin_color;
    if (portrait.hair_color) tints.hair = *portrait.hair_color;
    return make_staff_portrait(portrait_sheet(portrait), tints, pixels);
}

StaffPicture StaffSprites::member(STAFF_SHEETS kind, const StaffSheetCell& cell, const StaffTints& tints,
                                  Vec2 at, int level) {
    const int row = std::clamp(cell.sprite_y, 0, kStaffSheetRows - 1);
    // The animation frame counts columns to the right of the cell's own, so the sum is clamped,
    // not sprite_x alone: sprite_x 4 with frame 2 shows column 6, or the last column if the sheet
    // ends sooner.
    const int column = std::clamp(cell.sprite_x + cell.frame, 0, kStaffSheetColumns - 1);
    const int pixels = detail_pixels(kStaffFrame, level);
    // Texture pixels per world pixel, taken from the size really drawn, so that the picture covers
    // kStaffFrame world pixels at whatever level.
    const double scale = pixels / static_cast<double>(kStaffFrame);
    const Vec2 top_left = at - Vec2{kStaffFeetX, kStaffFeetY};
    std::optional<PictureLayers> drawn;  // all layers at once, when any is missing
    StaffPicture picture;
    for (int layer = 0; layer < kStaffLayers; ++layer) {
        const CachedTexture& texture =
            textures_.get(tile_key(layer_kind(kind, layer), row, column, level), [&] {
                // The drawing code yields all layers together. Keeping them outside the loop means
                // a frame with several layers missing is drawn once, and one with none missing not
                // at all.
                if (!drawn) drawn = make_staff_frame(kind, row, column, pixels);
                return (*drawn)[static_cast<std::size_t>(layer)];
            });
        // Layers are cropped to different opaque parts, so their sprites differ in place and size,
        // yet line up because all are measured from the same top_left.
        engine::Sprite sprite = texture.opaque_sprite(top_left, scale, cell.flip_h);
        sprite.tint = tint_of(static_cast<StaffLayer>(layer), tints);
        picture[static_cast<std::size_t>(layer)] = sprite;
    }
    return picture;
}

engine::Sprite StaffSprites::quest_icon(Vec2 at, Vec2 bob, int level) {
    const CachedTexture& picture = textures_.get(tile_key(kQuestKind, 0, 0, level), [&] {
        return make_quest_icon(detail_pixels(kQuestIconSize, level));
    });
    return picture.centred_sprite(at + kQuestIconOffset + bob, kQuestIconSize);
}

engine::Sprite StaffSprites::tired_icon(Vec2 at, int level) {
    const CachedTexture& picture = textures_.get(tile_key(kTiredKind, 0, 0, level), [&] {
        return make_tired_icon(detail_pixels(kTiredIconSize, level));
    });
    return picture.centred_sprite(at + kTiredIconOffset, kTiredIconSize);
}

WorldRect StaffSprites::area(Vec2 at) {
    // Reaches as far as the icon's middle may bob plus half its height, so the area holds at any
    // moment of the bob.
    const double quest_half = kQuestIconSize / 2.0 + Staff::kQuestIconBob;
    const Vec2 tired = at + kTiredIconOffset;
    // The right edge is whichever reaches further, the frame or the tired icon, which floats 8 to
    // the right of the feet.
    return {{at.x - kStaffFeetX, at.y + kQuestIconOffset.y - quest_half},
            {std::max(at.x + kStaffFeetX, tired.x + kTiredIconSize / 2.0), at.y + kStaffFrame - kStaffFeetY}};
}

}  // namespace zoo

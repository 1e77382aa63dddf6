/*
 * Builds the sprites of animals, their shadows, eggs and floating icons, each from a picture
 * cached under a key of kind, row, column and detail level. The free functions work out frames and
 * offsets in world pixels; the methods ask the cache for a picture, painting it on a miss, and
 * place it around the point `at`. `species_number` gives the species' part of the key. What varies
 * from sprite to sprite, such as flip, shadow scale and opacity, stays out of the key and is
 * applied to the finished sprite.
 */
#include "render/animal_sprites.h"

#include <algorithm>
#include <cmath>

#include "core/content/records/animal_resource.h"
#include "render/detail_level.h"
#include "render/looks/animal_marks.h"
#include "render/looks/animal_sheet.h"
#include "render/standing_sprite.h"
#include "render/tile_key.h"
#include "services/helpers.h"

namespace zoo {

namespace {

using engine::Vec2;

constexpr double kIconLift = 10.0;
constexpr double kIconHeightShare = 0.45;

// Cache keys: the marks every species shares are of kind 0; a species' adult and cub frames of kinds of
// their own, its egg beside its adult frames.
enum class Marks { SHADOW, ICON };
// One past the dead column, the last of the sheet, so an egg's key cannot match that of an adult
// frame.
constexpr int kEggColumn = kAnimalSheetColumns;

// Species 0 gets kinds 1 and 2 (adult, cub), species 1 gets 3 and 4; adding 1 leaves kind 0 to the
// shared marks.
constexpr int frames_kind(int species_number, bool cub) { return 1 + species_number * 2 + (cub ? 1 : 0); }

// Any icon but the happy smile yields the BAD texture, so `is_smile` has to be checked first.
const engine::Image* smile_of(ANIMAL_ICONS icon) {
    return helpers().get_smile_texture(icon == ANIMAL_ICONS::HAPPY_SMILE ? Helpers::LEVELS::GOOD
                                                                         : Helpers::LEVELS::BAD);
}

bool is_smile(ANIMAL_ICONS icon) {
    return icon == ANIMAL_ICONS::HAPPY_SMILE || icon == ANIMAL_ICONS::BAD_SMILE;
}

}  // namespace

AnimalFrame animal_frame(int sprite_y, int sprite_x, int frame, bool flip_h, bool is_dead) {
    return {sprite_y, is_dead ? kDeadColumn : sprite_x + frame, flip_h};
}

int frame_height(const animal_resource& species, bool cub) { return animal_frame_size(species.look, cub); }

double sprite_offset_y(const animal_resource& species, bool cub) {
    return -0.5 * frame_height(species, cub) + species.sprite_y_offset;
}

int sprite_y_size(const animal_resource& species) {
    const int rows = animal_sheet_rows(species.possible_sprite_variations, species.can_be_albino,
                                       species.separate_gender_sprites);
    // Multiplied before halving, so an odd row count loses nothing early: a 64 pixel frame and 3
    // rows give 96, and `icon_offset` then -10 - 0.45 * 96 = -53.2.
    return frame_height(species, false) * rows / 2;
}

Vec2 icon_offset(const animal_resource& species) {
    return {0.0, -kIconLift - kIconHeightShare * sprite_y_size(species)};
}

engine::Sprite AnimalSprites::animal(const animal_resource& species, bool cub, AnimalFrame frame, Vec2 at,
                                     int level) {
    const double scale = detail_scale(level);
    const int side = frame_height(species, cub);
    const int pixels = static_cast<int>(std::ceil(side * scale));
    const CachedTexture& picture = textures_.get(
        tile_key(frames_kind(species_number(species), cub), frame.row, frame.column, level), [&] {
            return make_animal_frame(species.look, species.possible_sprite_variations, species.can_be_albino,
                                     species.separate_gender_sprites, cub, frame.row, frame.column, pixels);
        });
    // The half frames cancel out, leaving the bottom edge at `sprite_y_offset` below `at`: with
    // side 64 and offset 6 the frame runs from -58 to 6.
    const Vec2 top_left = at + Vec2{-0.5 * side, sprite_offset_y(species, cub) - 0.5 * side};
    return picture.opaque_sprite(top_left, scale, frame.flip);
}

engine::Sprite AnimalSprites::shadow(const animal_resource& species, Vec2 at, int level) {
    // The key names no species: all share one shadow picture per level, and the species' scale is
    // applied to the sprite afterwards.
    const engine::Sprite shadow = standing_sprite(
        textures_, tile_key(0, static_cast<int>(Marks::SHADOW), 0, level), animal_shadow_frame(), at, level,
        std::nullopt, [](engine::ImagePainter& painter) { draw_animal_shadow(painter); });
    return scaled_about(shadow, at, {species.shadow_scale, species.shadow_scale});
}

engine::Sprite AnimalSprites::egg(const animal_resource& species, Vec2 at, int level) {
    return standing_sprite(
        textures_, tile_key(frames_kind(species_number(species), false), 0, kEggColumn, level), egg_frame(),
        at, level, std::nullopt, [&](engine::ImagePainter& painter) { draw_egg(painter, species.look); });
}

engine::Sprite AnimalSprites::icon(ANIMAL_ICONS icon, Vec2 at, double alpha, int level) {
    const int shown_level = is_smile(icon) ? 0 : level;  // the smiles come in one size
    const CachedTexture& picture =
        textures_.get(tile_key(0, static_cast<int>(Marks::ICON), static_cast<int>(icon), shown_level), [&] {
            if (is_smile(icon)) return *smile_of(icon);
            const int pixels = detail_pixels(kIconSize, level);
            return icon == ANIMAL_ICONS::HEART ? make_heart_icon(pixels) : make_dead_icon(pixels);
        });
    // Clamped first, as a value outside 0 to 255 would wrap in the cast; 0.5 becomes 128. Opacity
    // goes into the tint, so a fading icon keeps using one picture.
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    engine::Sprite sprite = picture.centred_sprite(at, kIconSize);
    sprite.tint = engine::kWhite.with_alpha(opacity);
    return sprite;
}

// Species are told apart by address, and a number is a position in `species_`: removing or
// reordering entries would make cached keys point at another species' pictures.
int AnimalSprites::species_number(const animal_resource& species) {
    const auto found = std::ranges::find(species_, &species);
    if (found != species_.end()) return static_cast<int>(found - species_.begin());
    species_.push_back(&species);
    return static_cast<int>(species_.size()) - 1;
}

}  // namespace zoo

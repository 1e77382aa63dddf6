#include "render/structure_sprites.h"

#include "buildings/building.h"
#include "render/looks/building_sheet.h"
#include "render/looks/shelter_sheet.h"
#include "render/standing_sprite.h"
#include "world/shelters/shelter.h"

namespace zoo {

namespace {

using IdRefs::DIRECTIONS;

constexpr engine::Color kOutline{40, 30, 24, 150};

// A footprint's extent along the grid's x and y: the record's size, turned when facing S or N.
engine::Cell footprint_across(engine::Cell size, DIRECTIONS facing) {
    const bool turned = facing == DIRECTIONS::S || facing == DIRECTIONS::N;
    return turned ? engine::Cell{size.y, size.x} : size;
}

SignEmblem emblem_of(const building_resource& record) {
    switch (record.building_type) {
        case IdRefs::BUILDING_TYPES::TOILET:
            return SignEmblem::TOILET;
        case IdRefs::BUILDING_TYPES::ZOOKEEPER_STATION:
            return SignEmblem::PAW;
        case IdRefs::BUILDING_TYPES::SOCIAL_MEDIA_BUILDING:
            return SignEmblem::SIGNAL;
        default:
            break;
    }
    switch (record.product_type) {
        case IdRefs::PRODUCT_TYPES::ICE_CREAM:
            return SignEmblem::CONE;
        case IdRefs::PRODUCT_TYPES::SOUVENIR:
            return SignEmblem::GIFT;
        case IdRefs::PRODUCT_TYPES::PASTRY:
        case IdRefs::PRODUCT_TYPES::BAKERY:
            return SignEmblem::BREAD;
        case IdRefs::PRODUCT_TYPES::MEAL:
            return SignEmblem::PLATE;
        case IdRefs::PRODUCT_TYPES::PIZZA:
            return SignEmblem::SLICE;
    }
    return SignEmblem::CONE;
}

int side_number(DIRECTIONS side) { return static_cast<int>(side); }

}  // namespace

int StructureSprites::level_to_draw(const void* record, int variant, const StandingFrame& frame, int level) {
    const int fine = fitting_level(frame, level);
    if (fine <= kStandInLevel || textures_.contains(record_key(record, variant, fine))) return fine;
    if (fine_pictures_left_ > 0) {
        --fine_pictures_left_;
        return fine;
    }
    complete_ = false;
    for (int coarser = fine - 1; coarser > kStandInLevel; --coarser) {
        if (textures_.contains(record_key(record, variant, coarser))) return coarser;
    }
    return kStandInLevel;
}

std::optional<engine::Sprite> StructureSprites::picture(const Facing& facing, const StandingFrame& frame,
                                                        engine::Vec2 at, const WorldRect& rect, int level,
                                                        const Draw& draw) {
    if (!standing_rect(frame, at).meets(rect)) return std::nullopt;
    const int variant = side_number(facing.side);
    const int drawn = level_to_draw(facing.record, variant, frame, level);
    return standing_sprite(textures_, record_key(facing.record, variant, drawn), frame, at, drawn, kOutline,
                           draw);
}

std::optional<WorldSprite> StructureSprites::building(const Building& building, const WorldRect& rect,
                                                      int level) {
    if (!building.building_res) return std::nullopt;
    const building_resource& record = *building.building_res;
    const engine::Cell across = footprint_across(record.size, building.direction);
    const BuildingArt art{record.look, emblem_of(record), across.x, across.y, building.direction};
    const std::optional<engine::Sprite> sprite =
        picture({&record, art.facing}, building_frame(art), building.position, rect, level,
                [&](engine::ImagePainter& painter) { draw_building(painter, art); });
    if (!sprite) return std::nullopt;
    return WorldSprite(building.position, *sprite);
}

std::optional<WorldSprite> StructureSprites::shelter(const Shelter& shelter, const WorldRect& rect,
                                                     int level) {
    const shelter_resource& record = shelter.shelter_res();
    const engine::Cell across = footprint_across(record.size, shelter.direction());
    const ShelterArt art{record.look, across.x, across.y, shelter.direction()};
    const engine::Vec2 at = shelter.shelter_position();
    const std::optional<engine::Sprite> sprite =
        picture({&record, art.facing}, shelter_frame(art), at, rect, level,
                [&](engine::ImagePainter& painter) { draw_shelter(painter, art); });
    if (!sprite) return std::nullopt;
    return WorldSprite(at, scaled_about(*sprite, at, shelter.scale()), shelter.z_index());
}

}  // namespace zoo

/*
 * Turns buildings and shelters into depth-sorted strips of one baked picture. For each structure
 * the footprint is worked out from its record and facing, the picture is tested against the
 * visible rectangle, a detail level is chosen, the picture is fetched or baked, and the result is
 * cut along the footprint's front cells. The allowance for fine pictures and the completeness flag
 * are shared by all structures of a frame, so begin_frame must run before a frame's first
 * structure is added. Structures added earlier in a frame get first claim on that allowance.
 */
#include "render/structure_sprites.h"

#include <algorithm>
#include <cmath>

#include "buildings/building.h"
#include "render/looks/building_sheet.h"
#include "render/looks/shelter_sheet.h"
#include "render/standing_sprite.h"
#include "services/helpers.h"
#include "world/shelters/shelter.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using IdRefs::DIRECTIONS;

constexpr engine::Color kOutline{40, 30, 24, 150};

// A footprint's extent along the grid's x and y: the record's size, turned when facing S or N.
engine::Cell footprint_across(engine::Cell size, DIRECTIONS facing) {
    // A record of size 2 by 3 covers 3 by 2 cells when facing S or N, and 2 by 3 otherwise.
    const bool turned = facing == DIRECTIONS::S || facing == DIRECTIONS::N;
    return turned ? engine::Cell{size.y, size.x} : size;
}

// The building type decides first; the product counts only for types without an emblem of their
// own. A product matching no case falls through to the cone.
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

// Half a cell's width on screen in world pixels, the step between the centres of neighbouring
// front cells.
constexpr double kHalfCell = 32.0;

// The front cell of a footprint ending at `start` whose centre lies `column` half cells right of the start
// cell's (negative along the S edge, positive along the E edge), kept to the footprint's front.
engine::Cell front_cell(engine::Cell start, engine::Cell across, int column) {
    // With a footprint of 2 by 3, columns are kept to -1..2: column -1 is the cell at x - 1 on the
    // S edge, 0 the start cell, and 2 the cell at y - 2 on the E edge. Columns -2 and 3, the outer
    // sides of the end strips, repeat the end cells.
    const int clamped = std::clamp(column, 1 - across.x, across.y - 1);
    return clamped <= 0 ? engine::Cell{start.x + clamped, start.y} : engine::Cell{start.x, start.y - clamped};
}

// The picture of a structure standing at the centre of `start`, cut into strips between the centres of its
// front cells; each strip takes the lower draw order of the two front cells beside it.
int front_order(engine::Cell start, engine::Cell across, int column) {
    return Helpers::get_current_tile_z_index(TileMapRef::cell_to_position(front_cell(start, across, column)));
}

// Makes across.x + across.y strips at most, each running from one column to the next. All share
// the baked texture and differ in source, place and order.
void add_front_strips(const engine::Sprite& picture, engine::Cell start, engine::Cell across,
                      engine::Vec2 scale, const engine::Vec2 at, std::vector<WorldSprite>& out) {
    const int width = picture.source.w;
    const double pixels_per_world = width / picture.size.x;
    // The texture column of a front cell's centre. With the picture starting 100 world pixels left
    // of `at` and 2 texture pixels per world pixel, column 0 cuts at 200 and column 1 at 264.
    // Neighbouring strips call this with the same column, so they get the same whole pixel and
    // leave neither gap nor overlap.
    const auto cut_at = [&](int column) {
        const double world_x = at.x + column * kHalfCell;
        return std::clamp(static_cast<int>(std::lround((world_x - picture.position.x) * pixels_per_world)), 0,
                          width);
    };
    for (int column = -across.x; column < across.y; ++column) {
        // The end strips run to the picture's edges, so parts that overhang the footprint are not
        // cut off.
        const int left = column == -across.x ? 0 : cut_at(column);
        const int right = column == across.y - 1 ? width : cut_at(column + 1);
        // In a picture narrower than its footprint, outer cuts clamp to the same edge and leave
        // nothing to show.
        if (right <= left) continue;
        const engine::Vec2 behind = TileMapRef::cell_to_position(front_cell(start, across, column));
        const engine::Vec2 beside = TileMapRef::cell_to_position(front_cell(start, across, column + 1));
        const int behind_order = front_order(start, across, column);
        const int beside_order = front_order(start, across, column + 1);
        engine::Sprite strip = picture;
        strip.source = {picture.source.x + left, picture.source.y, right - left, picture.source.h};
        // Worked back from the rounded cut, not from the cell's centre, so texture and world stay
        // aligned.
        strip.position.x = picture.position.x + left / pixels_per_world;
        strip.size.x = (right - left) / pixels_per_world;
        // The position handed on belongs to the cell whose order is taken, the left one on a tie.
        // Every strip is scaled about the same point, so the strips stay joined while the
        // structure grows.
        out.emplace_back(behind_order <= beside_order ? behind : beside, scaled_about(strip, at, scale),
                         std::min(behind_order, beside_order));
    }
}

}  // namespace

int StructureSprites::level_to_draw(const void* record, int variant, const StandingFrame& frame, int level) {
    const int fine = fitting_level(frame, level);
    // Coarse pictures are returned at once and never use up the allowance. Testing the cache first
    // also keeps a picture already baked from using it.
    if (fine <= kStandInLevel || textures_.contains(record_key(record, variant, fine))) return fine;
    // The caller bakes the returned level straight away, so a second structure with the same
    // record and variant finds it in the cache in this frame.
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
    // Must come before the level is chosen: a structure out of view would otherwise use up the
    // frame's fine picture or mark the frame incomplete.
    if (!standing_rect(frame, at).meets(rect)) return std::nullopt;
    // Side and lights packed into one number: side 2 with the lights on gives 5. record_key leaves
    // five bits for it, so side numbers must stay below 16.
    const int variant = side_number(facing.side) * 2 + (facing.occupied ? 1 : 0);
    const int drawn = level_to_draw(facing.record, variant, frame, level);
    return standing_sprite(textures_, record_key(facing.record, variant, drawn), frame, at, drawn, kOutline,
                           draw);
}

void StructureSprites::add_building(const Building& building, const WorldRect& rect, int level,
                                    std::vector<WorldSprite>& out) {
    if (!building.building_res) return;
    const building_resource& record = *building.building_res;
    const engine::Cell across = footprint_across(record.size, building.direction);
    const BuildingArt art{.look = record.look,
                          .emblem = emblem_of(record),
                          .across_u = across.x,
                          .across_v = across.y,
                          .facing = building.direction,
                          .occupied = building.shows_occupied()};
    const std::optional<engine::Sprite> sprite =
        picture({&record, art.facing, art.occupied}, building_frame(art), building.position, rect, level,
                [&](engine::ImagePainter& painter) { draw_building(painter, art); });
    if (!sprite) return;
    add_front_strips(*sprite, TileMapRef::position_to_cell(building.position), across, {1.0, 1.0},
                     building.position, out);
}

// Unlike a building, a shelter has no occupied variant, and it passes its own scale on to the
// strips. The test against `rect` uses the unscaled frame.
void StructureSprites::add_shelter(const Shelter& shelter, const WorldRect& rect, int level,
                                   std::vector<WorldSprite>& out) {
    const shelter_resource& record = shelter.shelter_res();
    const engine::Cell across = footprint_across(record.size, shelter.direction());
    const ShelterArt art{record.look, across.x, across.y, shelter.direction()};
    const engine::Vec2 at = shelter.shelter_position();
    const std::optional<engine::Sprite> sprite =
        picture({&record, art.facing}, shelter_frame(art), at, rect, level,
                [&](engine::ImagePainter& painter) { draw_shelter(painter, art); });
    if (!sprite) return;
    add_front_strips(*sprite, shelter.starting_tile(), across, shelter.scale(), at, out);
}

int StructureSprites::lowest_order(const Shelter& shelter) {
    const engine::Cell across = footprint_across(shelter.shelter_res().size, shelter.direction());
    int lowest = front_order(shelter.starting_tile(), across, -across.x);
    // Visits the same columns as the strips' two sides. A strip takes the lower order of its
    // sides, so the lowest over the columns is the lowest a strip can have.
    for (int column = 1 - across.x; column <= across.y; ++column)
        lowest = std::min(lowest, front_order(shelter.starting_tile(), across, column));
    return lowest;
}

}  // namespace zoo

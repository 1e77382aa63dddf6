#include "render/staff_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/color_refs.h"
#include "engine/recording_canvas.h"
#include "render/looks/staff_sheet.h"
#include "services/helpers.h"
#include "staff/marketing/marketing_fixture.h"
#include "staff/social_media_staff.h"
#include "staff/staff_fixture.h"
#include "staff/staff_screen_parts.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using IdRefs::STAFF_TYPES;

constexpr WorldRect kWholeWorld{{-1e6, -1e6}, {1e6, 1e6}};
constexpr int kLevel = 2;

// Members on a path along y = 0.
class StaffDrawingTest : public testing::StaffFixture {
  protected:
    StaffDrawingTest() { lay(testing::rect_cells({-4, 0}, {8, 0}), 1); }

    std::span<const WorldSprite> gather(const WorldRect& rect = kWholeWorld) {
        drawing.gather(staff_manager(), rect, kLevel);
        return drawing.sprites();
    }
    static Vec2 middle_of(const engine::Sprite& sprite) { return sprite.position + sprite.size / 2.0; }

    engine::test::RecordingCanvas canvas{{1280.0, 720.0}};
    StaffDrawing drawing{canvas};
};

// The same gathering beside an enclosure and studios.
class PhotoPoseTest : public testing::MarketingFixture {
  protected:
    std::span<const WorldSprite> gather() {
        drawing.gather(staff_manager(), kWholeWorld, kLevel);
        return drawing.sprites();
    }

    engine::test::RecordingCanvas canvas{{1280.0, 720.0}};
    StaffDrawing drawing{canvas};
};

// A member brings its three layers where it stands, on its feet, the fixed one untinted and the others in
// its skin and hair colours, in the draw order of its cell and one more: after what stands on that cell.
TEST_F(StaffDrawingTest, AMemberIsItsTintedLayersInItsCellsOrderPlusOne) {
    Staff& member = member_at({2, 0});
    member.staff_data.skin_color_index = 1;
    member.staff_data.hair_color_index = 2;
    play(0.1);
    const auto sprites = gather();
    ASSERT_EQ(sprites.size(), 3u);
    const Vec2 at = member.position;
    for (const WorldSprite& sprite : sprites) {
        EXPECT_EQ(sprite.position, at);
        EXPECT_EQ(sprite.draw_order, Helpers::get_current_tile_z_index(at) + 1);
        EXPECT_GT(sprite.draw_order, WorldSprite(at, {}).draw_order) << "over its cell's objects";
    }
    EXPECT_NEAR(sprites[0].sprite.position.y + sprites[0].sprite.size.y, at.y, 3.0) << "on its feet";
    EXPECT_EQ(sprites[0].sprite.tint, engine::kWhite);
    EXPECT_EQ(sprites[1].sprite.tint, color_refs().skin_colors.at(1));
    EXPECT_EQ(sprites[2].sprite.tint, color_refs().hair_colors.at(2));
}

// The sheet cell a member shows picks the texture: another column or row is another picture, and a member
// heading right is mirrored.
TEST_F(StaffDrawingTest, TheSheetCellAndFacingPickThePicture) {
    Staff& member = member_at({2, 0});
    const auto picture_of = [&] { return gather()[0].sprite; };
    const engine::Sprite standing = picture_of();
    EXPECT_FALSE(standing.flip_x);
    keeper(member).apply_animation.emit(IdRefs::STAFF_ANIMATIONS::CLEANING);
    const engine::Sprite cleaning = picture_of();
    EXPECT_NE(cleaning.texture, standing.texture);
    keeper(member).leap_towards.emit(member.position + Vec2{30.0, 15.0}, false);
    const engine::Sprite leaping = picture_of();
    EXPECT_TRUE(leaping.flip_x);
    EXPECT_NE(leaping.texture, cleaning.texture);
    EXPECT_NE(leaping.texture, standing.texture);
}

// The chief's quest icon bobs over its head while it gives its quest; a tired keeper shows its tired icon;
// a member inside a station shows nothing; one outside the view is not gathered.
TEST_F(StaffDrawingTest, IconsShowOverTheHeadAndHiddenOrFarMembersAreLeftOut) {
    staff_manager().generate_chief_zookeeper();
    Staff& chief = *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0);
    chief.reset_staff(TileMapRef::cell_to_position({5, 0}));
    chief.start_giving_quest();
    play(0.5);
    auto sprites = gather();
    ASSERT_EQ(sprites.size(), 4u);
    const Vec2 bob_first = middle_of(sprites[3].sprite);
    EXPECT_LT(bob_first.y, chief.position.y - 20.0) << "over the head";
    play(1.0);
    const Vec2 bob_later = middle_of(gather()[3].sprite);
    EXPECT_NE(bob_first.y, bob_later.y) << "bobbing";
    chief.stop_quest_giver();
    EXPECT_EQ(gather().size(), 3u);

    Staff& tired = member_at({1, 0});
    keeper(tired).become_tired.emit();
    sprites = gather();
    ASSERT_EQ(sprites.size(), 7u) << "the chief, and the tired keeper with its icon";
    const auto icon =
        std::ranges::find_if(sprites, [](const WorldSprite& s) { return s.sprite.size.x == kTiredIconSize; });
    ASSERT_NE(icon, sprites.end());
    EXPECT_EQ(icon->position, tired.position);
    EXPECT_LT(middle_of(icon->sprite).y, tired.position.y - 15.0) << "over the head";

    tired.set_visible(false);
    EXPECT_EQ(gather().size(), 3u);
    const WorldRect far_off{{1e5, 1e5}, {1e5 + 10.0, 1e5 + 10.0}};
    EXPECT_TRUE(gather(far_off).empty());
}

// A member whose path drawing is on has the way ahead of it drawn, from where it stands.
TEST_F(StaffDrawingTest, AMemberDrawsThePathAheadWhileItsPathDrawingIsOn) {
    Staff& member = member_at({-4, 0});
    keeper(member).destination_updated.emit(TileMapRef::cell_to_position({8, 0}));
    play(0.2);
    gather();
    EXPECT_TRUE(drawing.paths().empty());
    member.toggle_pathfinding();
    gather();
    ASSERT_EQ(drawing.paths().size(), 1u);
    EXPECT_EQ(drawing.paths()[0].front(), member.position);
    EXPECT_EQ(drawing.paths()[0].back(), TileMapRef::cell_to_position({8, 0}));
}

// A social-media member taking a photo shows the photo pose facing the way it photographs, whichever way
// it came: mirrored toward the right, seen from behind up the screen and from the front down it; level, in
// the row it came with.
TEST_F(PhotoPoseTest, APhotographerFacesTheWayItPhotographs) {
    build({0, -6}, {5, -1});
    Staff& member = social_member(studio({10, -1}), 1.0, 1.0);
    const auto& behavior = dynamic_cast<const SocialMediaStaff&>(*member.staff_behavior());
    for (double t = 0.0; t < 120.0 && behavior.current_state() != IdRefs::SocialMediaStates::TAKING_PICTURES;
         t += 0.05)
        play(0.05);
    ASSERT_EQ(behavior.current_state(), IdRefs::SocialMediaStates::TAKING_PICTURES);
    const engine::Sprite facing_the_enclosure = gather()[0].sprite;
    EXPECT_EQ(facing_the_enclosure.flip_x, behavior.pictures_direction().x > 0.0);

    struct Case {
        Vec2 direction;
        int row;
        bool mirrored;
    };
    std::map<int, engine::TextureId> row_pictures;
    for (const Case& c : std::vector<Case>{{{-0.6, -0.8}, 0, false},
                                           {{0.6, -0.8}, 0, true},
                                           {{-0.6, 0.8}, 1, false},
                                           {{0.6, 0.8}, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.direction.x) + ", " + std::to_string(c.direction.y));
        member.staff_behavior()->set_direction.emit(c.direction);
        const engine::Sprite shown = gather()[0].sprite;
        EXPECT_EQ(shown.flip_x, c.mirrored);
        const auto [seen, first] = row_pictures.emplace(c.row, shown.texture);
        EXPECT_EQ(shown.texture, seen->second) << "one picture per row";
    }
    EXPECT_NE(row_pictures.at(0), row_pictures.at(1));
    member.staff_behavior()->set_direction.emit({1.0, 0.0});
    const engine::Sprite level = gather()[0].sprite;
    EXPECT_TRUE(level.flip_x);
    EXPECT_EQ(level.texture, row_pictures.at(member.sheet_cell().sprite_y)) << "level: the row it came with";
    EXPECT_EQ(member.sheet_cell().sprite_x, 4) << "the photo pose's column";
}

// A record's portrait is its kind's sheet for the picture gender in its colours; the chief's is in its own
// whatever its record says, and a colour off its list keeps the default.
TEST_F(StaffDrawingTest, APortraitFollowsTheRecordsKindGenderAndColours) {
    StaffData keeper = staff_manager().generate_random_staff(STAFF_TYPES::ZOOKEEPER);
    keeper.skin_color_index = 2;
    keeper.hair_color_index = 5;
    const StaffTints tints{color_refs().skin_colors.at(2), color_refs().hair_colors.at(5)};
    StaffData social = keeper;
    social.type = STAFF_TYPES::SOCIAL_MEDIA;
    StaffData chief = keeper;
    chief.type = STAFF_TYPES::ZOOKEEPER_UNIQUE;
    StaffData unlisted = keeper;
    unlisted.hair_color_index = 999;
    const struct {
        const StaffData& record;
        IdRefs::GENDERS gender;
        STAFF_SHEETS sheet;
        StaffTints tints;
    } cases[] = {
        {keeper, IdRefs::GENDERS::FEMALE, STAFF_SHEETS::ZOOKEEPER_FEMALE, tints},
        {social, IdRefs::GENDERS::MALE, STAFF_SHEETS::SOCIAL_MEDIA_MALE, tints},
        {chief, IdRefs::GENDERS::FEMALE, STAFF_SHEETS::CHIEF_ZOOKEEPER, {}},
        {unlisted, IdRefs::GENDERS::MALE, STAFF_SHEETS::ZOOKEEPER_MALE, {tints.skin, StaffTints{}.hair}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sheet));
        EXPECT_EQ(staff_portrait_of(staff_portrait(c.record, c.gender), 48),
                  make_staff_portrait(c.sheet, c.tints, 48));
    }
}

}  // namespace
}  // namespace zoo

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/staff_station.h"
#include "peeps/visitor_zoo_scene.h"
#include "picture_folder.h"
#include "render/looks/score_pictures.h"
#include "render/looks/staff_icons.h"
#include "render/looks/staff_sheet.h"
#include "services/finance_manager.h"
#include "staff/staff_manager.h"
#include "world/world_fixture.h"
#include "world_pictures.h"

// Staff at work in the zoo of the visitors' scenario, drawn off screen as the window draws them at zoom
// steps 0 and 5: keepers walking (one drawing its path), cleaning and tired, a social-media member taking
// pictures, the chief waving its quest, and stations empty and occupied. The pictures are written under
// "staff" in the folder the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using IdRefs::STAFF_ANIMATIONS;
using IdRefs::STAFF_TYPES;

class StaffRenderTest : public VisitorZooScene {
  protected:
    engine::Image render(const std::string& name) { return pictures_.take(*scene_, "staff", name); }

    StaffStation& station(IdRefs::BUILDINGS kind, Cell start) {
        Building* built = main().building_manager.build_building(&content_manager().administration.at(kind),
                                                                 start, IdRefs::DIRECTIONS::S);
        EXPECT_NE(built, nullptr);
        frames(2);
        return *dynamic_cast<StaffStation*>(built);
    }

    Staff& hire(STAFF_TYPES type, IdRefs::GENDERS gender, int skin, int hair, const StaffStation& at) {
        StaffData record = staff_manager().generate_random_staff(type);
        record.id = staff_manager().get_new_staff_id(type);
        record.station_id = at.id;
        record.gender_icon = gender;
        record.skin_color_index = skin;
        record.hair_color_index = hair;
        return *staff_manager().spawn_staff(record, TileMapRef::cell_to_position({9, 40}));
    }

    static engine::Vec2 at(Cell cell) { return TileMapRef::cell_to_position(cell); }
    static StaffBehavior& behavior(Staff& member) { return *member.staff_behavior(); }

    // Everyone in place for the picture on the square in front of the stations: the walker on its way
    // down the loop's east side, the others standing at their work; a step later each shows its cell's
    // draw order.
    void arrange() {
        walker_->reset_staff(at({13, 36}));
        sweeper_->reset_staff(at({11, 35}));
        tired_->reset_staff(at({12, 34}));
        photographer_->reset_staff(at({10, 36}));
        frames(1);
        behavior(*walker_).destination_updated.emit(at({9, 43}));
        frames(40);
        behavior(*sweeper_).apply_animation.emit(STAFF_ANIMATIONS::CLEANING);
        behavior(*tired_).become_tired.emit();
        behavior(*photographer_).apply_animation.emit(STAFF_ANIMATIONS::TAKING_PICTURES);
        frames(1);
    }

    Staff* walker_ = nullptr;
    Staff* sweeper_ = nullptr;
    Staff* tired_ = nullptr;
    Staff* photographer_ = nullptr;
    WorldPictures pictures_;
};

TEST_F(StaffRenderTest, StaffAtWorkAndStationsAtZoomStepsZeroAndFive) {
    enter(false);
    build_zoo();
    finance_manager().add_money(50000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
    main().path_manager.build_path(rect_cells({10, 34}, {13, 36}), 1);  // a square east of the loop
    StaffStation& empty = station(IdRefs::BUILDINGS::ZOOKEEPER_STATION, {9, 33});
    StaffStation& occupied = station(IdRefs::BUILDINGS::ZOOKEEPER_STATION, {12, 33});
    StaffStation& studio = station(IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING, {15, 33});
    walker_ = &hire(STAFF_TYPES::ZOOKEEPER, IdRefs::GENDERS::MALE, 0, 1, empty);
    sweeper_ = &hire(STAFF_TYPES::ZOOKEEPER, IdRefs::GENDERS::FEMALE, 3, 4, empty);
    tired_ = &hire(STAFF_TYPES::ZOOKEEPER, IdRefs::GENDERS::FEMALE, 1, 0, occupied);
    photographer_ = &hire(STAFF_TYPES::SOCIAL_MEDIA, IdRefs::GENDERS::MALE, 2, 2, studio);
    hire(STAFF_TYPES::SOCIAL_MEDIA, IdRefs::GENDERS::FEMALE, 4, 3, studio).set_visible(false);
    occupied.peep_entered();
    studio.peep_entered();
    Staff& chief = *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0);
    chief.reset_staff(at({10, 34}));
    if (chief.is_giving_quest()) chief.stop_quest_giver();  // the tutorial's, from the zoo's start
    chief.start_giving_quest();
    walker_->toggle_pathfinding();

    look_at({11, 34});  // the chief's quest icon inside the picture at zoom step 5
    zoom_to(0);
    arrange();
    render("staff_zoom_0.png");
    zoom_to(5);
    arrange();
    render("staff_zoom_5.png");

    EXPECT_TRUE(occupied.shows_occupied());
    EXPECT_FALSE(empty.shows_occupied());
    EXPECT_TRUE(chief.quest_icon_offset()) << "the chief still waves its quest";
    EXPECT_EQ(chief.sheet_cell().sprite_x, 10);
    EXPECT_TRUE(tired_->is_tired());
}

// The five sheets enlarged three times, each frame in a member's colours, then the portraits in those
// colours (the chief's its own), the happiness faces, the skill rows' star and the two icons: for a person to
// look at.
TEST(StaffPictures, SheetsPortraitsFacesAndIcons) {
    constexpr int kScale = 3;
    constexpr int kSide = kStaffFrame * kScale;
    constexpr int kIcon = 64;
    const STAFF_SHEETS sheets[] = {STAFF_SHEETS::ZOOKEEPER_MALE, STAFF_SHEETS::ZOOKEEPER_FEMALE,
                                   STAFF_SHEETS::SOCIAL_MEDIA_MALE, STAFF_SHEETS::SOCIAL_MEDIA_FEMALE,
                                   STAFF_SHEETS::CHIEF_ZOOKEEPER};
    const StaffTints tints{engine::Color::hex(0xc68642), engine::Color::hex(0x3b2417)};
    const std::array<engine::Color, kPictureLayers> layer_tints{engine::kWhite, tints.skin, tints.hair,
                                                                engine::kWhite};
    const int rows = 5 * kStaffSheetRows;
    engine::Image picture(kSide * kStaffSheetColumns, kSide * rows + kIcon, engine::Color::hex(0x8fb36a));
    engine::ImagePainter painter(picture);
    for (int sheet = 0; sheet < 5; ++sheet) {
        for (int row = 0; row < kStaffSheetRows; ++row) {
            for (int column = 0; column < kStaffSheetColumns; ++column) {
                const PictureLayers frame = make_staff_frame(sheets[sheet], row, column, kSide);
                painter.draw_image(compose_layers(frame, layer_tints), column * kSide,
                                   (sheet * kStaffSheetRows + row) * kSide);
            }
        }
    }
    std::vector<engine::Image> icons;
    for (const STAFF_SHEETS sheet : sheets)
        icons.push_back(
            make_staff_portrait(sheet, sheet == STAFF_SHEETS::CHIEF_ZOOKEEPER ? StaffTints{} : tints, kIcon));
    for (const HAPPINESS_PICTURES face :
         {HAPPINESS_PICTURES::LOW, HAPPINESS_PICTURES::MEDIUM, HAPPINESS_PICTURES::HIGH})
        icons.push_back(make_happiness_face(face, kIcon));
    icons.push_back(make_score_picture(ScorePicture::FULL_STAR, kIcon));
    icons.push_back(make_quest_icon(kIcon));
    icons.push_back(make_tired_icon(kIcon));
    for (std::size_t i = 0; i < icons.size(); ++i)
        painter.draw_image(icons[i], static_cast<int>(i) * (kIcon + 8), kSide * rows);
    EXPECT_TRUE(
        platform::write_png(picture, platform::testing::picture_folder("staff") / "staff_pictures.png"));
}

}  // namespace
}  // namespace zoo::testing

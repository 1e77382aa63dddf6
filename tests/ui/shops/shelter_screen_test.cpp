/*
 * Taps a shelter through a real overlap world and follows the tap to the screen it opens. The
 * fixture lays a path, builds an enclosure and puts a shelter in it; moving the probe onto the
 * shelter's tap area then stands in for the player's finger. The test ends by demolishing the
 * shelter from that screen.
 */
#include <gtest/gtest.h>

#include "engine/overlap_world.h"
#include "ui/click_detector.h"
#include "ui/shops/building_screen.h"
#include "ui/shops/shop_screen_fixture.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/input_controller.h"
#include "world/shelters/shelter_manager.h"

namespace zoo {
namespace {

// A shelter in an enclosure north of a path, its tap area in an overlap world that a probe taps.
class ShelterScreenTest : public testing::ShopScreenFixture {
  protected:
    // The areas are handed over before the shelter is built, so that its tap area is placed in
    // this test's world.
    ShelterScreenTest() {
        lay(testing::rect_cells({-15, 0}, {14, 0}), 1);
        enclosures.build_enclosure(
            {.cells = testing::rect_cells({0, -8}, {7, -1}), .fence = &*content_manager().fences.begin()});
        play(engine::GameClock::kStepSeconds);
        shelters.set_click_detector_areas(&areas);
        shelter = shelters.build_shelter(&hut, {5, -5}, IdRefs::DIRECTIONS::E);
    }
    // The probe comes from afar onto `at`.
    void tap_at(engine::Vec2 at) {
        // The move alone reports nothing here; the update that follows works out the overlaps.
        world.move(probe, at);
        world.update();
    }

    // Members are initialised in this order, and both the areas and the probe need a world that
    // already exists.
    engine::OverlapWorld world;
    ClickDetectorAreas areas{world};
    engine::ShapeId probe = world.add_probe(
        {{-5000.0, -5000.0}, engine::CircleShape{4.0}, 0, InputController::kClickDetectorLayers});
    EnclosureManager enclosures;
    ShelterManager shelters;
    const shelter_resource& hut = content_manager().shelters.at(IdRefs::SHELTERS::WOODEN_SMALL);
    Shelter* shelter = nullptr;
};

TEST_F(ShelterScreenTest, ATapOnAShelterOpensThePlainScreenWithItsNameAndNoMaintenance) {
    ASSERT_NE(shelter, nullptr);
    // Must come before the tap, or nobody would hear the probe arrive.
    areas.listen_to(probe);
    tap_at(shelter->click_detector().position);
    auto* screen = dynamic_cast<BuildingScreen*>(opened());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), tr(hut.tr_name));
    EXPECT_TRUE(screen->maintenance_text().empty());

    screen->on_delete_pressed();
    confirm_demolition();
    // confirm_demolition has already played a step, so the shelter is gone and its pointer must
    // not be used from here on.
    EXPECT_TRUE(shelters.shelters().empty());
}

}  // namespace
}  // namespace zoo

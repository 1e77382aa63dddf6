/*
 * Checks what a tap on a detector leads to: a signal to its owner, a popup request on the bus, or,
 * in the clean view, a signal of its own and no popup. The fixture writes the outcomes into lists
 * that the tests compare. Two tests call the area handler directly; the last goes through an
 * overlap world, where a moved probe sets the detectors off.
 */
#include "ui/click_detector.h"

#include <optional>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

class ClickDetectorTest : public testing::GameFixture {
  protected:
    // The popup signal belongs to the global bus, so requests of any detector are recorded from
    // the start. A detector's own signals are recorded only once it is passed to watch.
    ClickDetectorTest() {
        connections.push_back(
            signal_bus().open_popup.connect([this](SignalBus::OptionalPosition at, engine::Object* element) {
                popups.push_back(element);
                popup_position = at;
            }));
    }
    void watch(ClickDetector& detector) {
        connections.push_back(detector.clicked.connect([this] { answers.push_back("clicked"); }));
        connections.push_back(
            detector.clean_view_tapped.connect([this] { answers.push_back("clean view"); }));
    }

    engine::Object owner;
    std::vector<std::string> answers;
    std::vector<engine::Object*> popups;
    SignalBus::OptionalPosition popup_position;
    // Declared last and so destroyed first, while the lists that the handlers write to still
    // exist.
    std::vector<engine::Connection> connections;
};

TEST_F(ClickDetectorTest, AnimalsVisitorsAndStaffAreToldOtherOwnersOpenTheirScreen) {
    ClickDetector animal(owner, ClickDetector::ANSWER::TELL_OWNER);
    watch(animal);
    animal.on_area_entered();
    EXPECT_EQ(answers, std::vector<std::string>{"clicked"});
    EXPECT_TRUE(popups.empty());

    engine::Object building;
    ClickDetector detectable(owner, ClickDetector::ANSWER::OPEN_POPUP);
    detectable.set_parent(building);  // the detector inside the building's art reports the building
    detectable.position = {64, 32};
    watch(detectable);
    detectable.on_area_entered();
    // The request carries the parent, not the owner that was passed to the constructor.
    EXPECT_EQ(popups, std::vector<engine::Object*>{&building});
    EXPECT_EQ(popup_position, (engine::Vec2{64, 32}));
    // Still the animal's one answer: the second detector is watched too, but raised no clicked.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ClickDetectorTest, InTheCleanViewATapOpensNothing) {
    game_manager().free_cam_mode = true;
    ClickDetector animal(owner, ClickDetector::ANSWER::TELL_OWNER);
    ClickDetector building(owner, ClickDetector::ANSWER::OPEN_POPUP);
    watch(animal);
    animal.on_area_entered();
    // This detector is not watched, so the single answer below is the animal's; here only the
    // absence of a popup counts.
    building.on_area_entered();
    EXPECT_EQ(answers, std::vector<std::string>{"clean view"});  // the heart or the thought bubble
    EXPECT_TRUE(popups.empty());
}

TEST_F(ClickDetectorTest, TheTapProbeSetsOffTheDetectorsItStartsToOverlap) {
    constexpr std::uint32_t kDetectable = engine::collision_layer(5);
    constexpr engine::Vec2 kParked{9999, 9999};
    engine::OverlapWorld world;
    ClickDetectorAreas areas(world);
    engine::Object shop;
    ClickDetector near(shop, ClickDetector::ANSWER::OPEN_POPUP);
    near.position = {100, 50};
    ClickDetector far(owner, ClickDetector::ANSWER::OPEN_POPUP);
    far.position = {600, 300};
    areas.add(near, engine::CircleShape{20}, kDetectable);
    const engine::ShapeId far_area = areas.add(far, engine::CircleShape{20}, kDetectable);
    // Parked far from both detectors, so the first update finds nothing to report.
    const engine::ShapeId probe = world.add_probe({kParked, engine::CircleShape{4}, 0, kDetectable});
    areas.listen_to(probe);
    world.update();

    // About 5.4 from the shop's centre at (100, 50), well within the two radii of 20 + 4.
    world.move(probe, {105, 48});
    world.update();
    world.update();  // staying there taps nothing more
    EXPECT_EQ(popups, std::vector<engine::Object*>{&shop});

    areas.remove(far_area);
    // The probe lands on the very centre of the far detector, but its area has been removed, so
    // the count stays at 1.
    world.move(probe, far.position);
    world.update();
    EXPECT_EQ(popups.size(), 1u);
}

}  // namespace
}  // namespace zoo

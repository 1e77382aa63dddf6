#pragma once

#include <algorithm>
#include <unordered_map>

#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// The tap area of a world object that the player can tap. When the input controller's tap probe
// reaches it, it either tells its owner (animals, visitor groups and staff, which show their info
// bubble) or asks the popup manager to open the owner's screen. In the clean view it only tells owners
// that answer such a tap (an animal's heart, a visitor group's thought bubble).
class ClickDetector {
  public:
    // How the owner answers a tap outside the clean view.
    enum class ANSWER { TELL_OWNER, OPEN_POPUP };

    ClickDetector(engine::Object& parent, ANSWER answer) : parent_(&parent), answer_(answer) {}

    // Buildings and stations report themselves from the detector inside the art of their facing.
    void set_parent(engine::Object& parent) { parent_ = &parent; }

    engine::Object& parent() const { return *parent_; }

    // The tap probe reached the detector.
    void on_area_entered();

    engine::Vec2 position;  // where the detector sits in the world
    engine::Signal<> clicked;
    engine::Signal<> clean_view_tapped;

  private:
    engine::Object* parent_;
    ANSWER answer_;
};

// The tap disc of a building or shelter of `size` cells: 28 px, and 16 more for each cell its larger side
// spans beyond one.
inline engine::CircleShape footprint_tap_circle(engine::Cell size) {
    constexpr double kOneCellRadius = 28.0;
    constexpr double kRadiusPerExtraCell = 16.0;
    return {kOneCellRadius + kRadiusPerExtraCell * (std::max(size.x, size.y) - 1)};
}

// The detectors' areas in an overlap world, and the probes that set them off: a probe that starts to
// overlap a detector's area taps it.
class ClickDetectorAreas {
  public:
    explicit ClickDetectorAreas(engine::OverlapWorld& world) : world_(world) {}
    ClickDetectorAreas(const ClickDetectorAreas&) = delete;
    ClickDetectorAreas& operator=(const ClickDetectorAreas&) = delete;

    // The detector's area at its position; it must be removed before the detector goes.
    engine::ShapeId add(ClickDetector& detector, const engine::OverlapShape& shape, std::uint32_t layers);
    void remove(engine::ShapeId area);
    void move(engine::ShapeId area, engine::Vec2 position);  // with its detector
    // The detector whose area this is, or null.
    ClickDetector* detector_of(engine::ShapeId area) const;
    // Taps every detector that `probe` starts to overlap.
    void listen_to(engine::ShapeId probe);

  private:
    engine::OverlapWorld& world_;
    std::unordered_map<engine::ShapeId, ClickDetector*> detectors_;
    std::vector<engine::Connection> probes_;
};

}  // namespace zoo

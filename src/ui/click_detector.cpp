/*
 * Turns a probe's overlap with a registered area into a tap on the detector behind it, which
 * signals its owner or asks for a popup.
 */
#include "ui/click_detector.h"

#include "core/signal_bus.h"
#include "services/game_manager.h"

namespace zoo {

void ClickDetector::on_area_entered() {
    // The clean view is tested first, so a tap there opens no popup, whatever the answer kind.
    if (game_manager().free_cam_mode) {
        clean_view_tapped.emit();
    } else if (answer_ == ANSWER::TELL_OWNER) {
        clicked.emit();
    } else {
        signal_bus().open_popup.emit(position, parent_);
    }
}

engine::ShapeId ClickDetectorAreas::add(ClickDetector& detector, const engine::OverlapShape& shape,
                                        std::uint32_t layers) {
    const engine::ShapeId area = world_.add({detector.position, shape, layers, 0});
    // The map holds a plain pointer and does not own the detector.
    detectors_.emplace(area, &detector);
    return area;
}

void ClickDetectorAreas::remove(engine::ShapeId area) {
    world_.remove(area);
    detectors_.erase(area);
}

void ClickDetectorAreas::move(engine::ShapeId area, engine::Vec2 position) { world_.move(area, position); }

ClickDetector* ClickDetectorAreas::detector_of(engine::ShapeId area) const {
    const auto detector = detectors_.find(area);
    return detector == detectors_.end() ? nullptr : detector->second;
}

// The probe can also enter areas that belong to no detector; the lookup gives null for those and
// they are ignored.
void ClickDetectorAreas::listen_to(engine::ShapeId probe) {
    probes_.push_back(world_.entered(probe).connect([this](engine::ShapeId area) {
        if (ClickDetector* detector = detector_of(area)) detector->on_area_entered();
    }));
}

}  // namespace zoo

/*
 * Ties a callback to a probe in the overlap world for as long as the object lives; the entered
 * signal runs it after a filter on what entered.
 */
#include "world/tools/removal_area.h"

#include <utility>

#include "world/tools/bulldozer.h"

namespace zoo {

RemovalArea::RemovalArea(const RemovalWorld& world, engine::Vec2 position, const engine::OverlapShape& shape,
                         std::uint32_t layer, REACTS_TO reacts_to, std::function<void()> on_swept)
    : overlaps_(world.overlaps) {
    if (!overlaps_) return;
    probe_ = overlaps_->add_probe({position, shape, 0, layer});
    const Bulldozer* bulldozer = world.bulldozer;
    entered_ = overlaps_->entered(probe_).connect(
        [bulldozer, reacts_to, swept = std::move(on_swept)](engine::ShapeId area) {
            if (reacts_to == REACTS_TO::ANY_AREA || (bulldozer && bulldozer->is_bulldozer(area))) swept();
        });
}

RemovalArea::~RemovalArea() {
    if (overlaps_) overlaps_->remove(probe_);
}

}  // namespace zoo

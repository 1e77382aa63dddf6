/*
 * Works in two steps: add() settles a panel's horizontal span and its band, and place() gives
 * every panel its vertical position later, since a band's height depends on all its panels. rect()
 * and top() call place() when something was added since the last time, so adding a panel can move
 * rectangles read before.
 */
#include "platform/ui/bottom_stack.h"

#include <algorithm>

namespace platform::hud {

BottomStack::BottomStack(float screen_width, float bottom, float margin, float gap)
    : screen_width_(screen_width), bottom_(bottom), margin_(margin), gap_(gap), top_(bottom) {}

std::size_t BottomStack::add(Align align, ImVec2 size) {
    const float inner = screen_width_ - 2.0f * margin_;
    const float width = align == Align::FULL ? inner : std::min(size.x, inner);
    float left = margin_;
    if (align == Align::CENTRE) left = (screen_width_ - width) * 0.5f;
    if (align == Align::RIGHT) left = screen_width_ - margin_ - width;
    Panel panel{left, left + width, size.y, 0, {}};
    // The gap counts as part of a panel: with a gap of 10, spans 0-100 and 105-200 collide, while
    // 0-100 and 110-200 share a band.
    const auto overlaps = [&](const Panel& other) {
        return other.band == panel.band && panel.left < other.right + gap_ && other.left < panel.right + gap_;
    };
    while (std::ranges::any_of(panels_, overlaps)) ++panel.band;
    bands_ = std::max(bands_, panel.band + 1);
    panels_.push_back(panel);
    placed_ = false;
    return panels_.size() - 1;
}

void BottomStack::place() {
    float band_bottom = bottom_;
    for (std::size_t band = 0; band < bands_; ++band) {
        float height = 0.0f;
        for (Panel& panel : panels_) {
            if (panel.band != band) continue;
            height = std::max(height, panel.height);
            panel.rect = ImRect(panel.left, band_bottom - panel.height, panel.right, band_bottom);
        }
        top_ = band_bottom - height;
        band_bottom = top_ - gap_;
    }
    placed_ = true;
}

// The reference points into `panels_`, so a later add() can invalidate it.
const ImRect& BottomStack::rect(std::size_t panel) {
    if (!placed_) place();
    return panels_.at(panel).rect;
}

float BottomStack::top() {
    if (!placed_) place();
    return top_;
}

}  // namespace platform::hud

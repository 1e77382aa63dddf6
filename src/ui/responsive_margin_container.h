#pragma once

#include "engine/signal.h"

namespace zoo {

class DisplayManager;

struct Margins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool operator==(const Margins&) const = default;
};

// A margin container whose margins follow the window's height: 50 on every side below 1080 pixels,
// and top 100, bottom 150, left and right 200 from 1080 up. Applied when made and on every resize.
class ResponsiveMarginContainer {
  public:
    static constexpr double kTallWindowHeight = 1080.0;

    explicit ResponsiveMarginContainer(DisplayManager& display);

    static Margins margins_for(double window_height);
    const Margins& margins() const { return margins_; }

  private:
    const DisplayManager& display_;
    Margins margins_;
    engine::Connection resized_;
};

}  // namespace zoo

#pragma once

#include "engine/image_painter.h"
#include "render/looks/animal_pose.h"

namespace zoo {

// Draws in a frame placed by `local` inside the painter's current one, until it goes out of scope.
class LocalFrame {
  public:
    LocalFrame(engine::ImagePainter& painter, const engine::Affine& local)
        : painter_(painter), saved_(painter.transform()) {
        painter.set_transform(saved_ * local);
    }
    ~LocalFrame() { painter_.set_transform(saved_); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    engine::ImagePainter& painter_;
    engine::Affine saved_;
};

// What the placement of a figure needs to know of it, in figure units.
struct FigureFooting {
    double back = -0.5;    // the body's top line when standing
    double front_x = 0.0;  // where the figure meets the ground, front and rear
    double rear_x = 0.0;
    bool turns_over = true;  // dead, it lies on its back; otherwise the figure lies down by itself
};

// The frame a figure is drawn in for `pose`: at three quarters, turned over or afloat, and for the
// second resting frame breathing out.
engine::Affine figure_placement(AnimalPose pose, const FigureFooting& footing);

// The frame of a dead figure: turned over onto its side with the legs up and away, the body's top
// line `back` on the ground, flattened as the ground is seen from above.
engine::Affine lying_dead(double back);
// The frame of a swimming figure whose body's top line is `back`: sunk so only the back and head
// stay above the water, bobbing by `bob`.
engine::Affine afloat(double back, double bob);
// A figure seen at three quarters: slightly narrowed, its far end raised (walking down the screen,
// `towards`) or lowered (walking up it), with the lowest point of `feet_x` kept on the ground.
engine::Affine three_quarter_view(bool towards, double front_foot_x, double hind_foot_x);

}  // namespace zoo

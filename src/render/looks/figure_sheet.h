#pragma once

#include "engine/color.h"
#include "engine/image.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"
#include "render/looks/layered_picture.h"

namespace zoo {

// Square frames of standing figures, each painted part by part on its layers, with the figures' soft
// shadows laid under the fixed layer: the pictures of the guests' and the staff's sheets.
class FigureSheet {
  public:
    FigureSheet(int width, int height)
        : figures_(width, height), shadows_(width, height), shadow_(shadows_) {}

    // Places the next frame: `pixels` on a side with its top-left corner at pixel (x, y), for a figure
    // drawn in world pixels from its feet, which stand at `feet` of a frame `side` world pixels on a side.
    void place(int x, int y, int pixels, double side, engine::Vec2 feet) {
        const double scale = pixels / side;
        const engine::Affine at = engine::Affine::translation({x + feet.x * scale, y + feet.y * scale}) *
                                  engine::Affine::scaling(scale);
        figures_.set_transform(at);
        shadow_.set_transform(at);
    }

    LayeredPainter& figures() { return figures_; }
    engine::ImagePainter& shadows() { return shadow_; }

    // One picture per layer, ringed with `outline`, the shadows under layer 0.
    PictureLayers layers(engine::Color outline) const {
        PictureLayers layers = figures_.split(outline);
        engine::Image fixed = shadows_;
        engine::ImagePainter(fixed).draw_image(layers[0], 0, 0);
        layers[0] = std::move(fixed);
        return layers;
    }

  private:
    LayeredPainter figures_;
    engine::Image shadows_;
    engine::ImagePainter shadow_;
};

}  // namespace zoo

#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/image.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"

namespace zoo {

// At most this many layers: the one of fixed colours (0) and three to be tinted.
inline constexpr int kPictureLayers = 4;

using PictureLayers = std::array<engine::Image, kPictureLayers>;

// Tones of the parts on a tinted layer: what the layer's tint is multiplied by, white where the tint shows
// as it is.
inline constexpr engine::Color kTintLit = engine::kWhite;
inline constexpr engine::Color kTintShade = engine::Color::hex(0xcfcfcf);
inline constexpr engine::Color kTintFar = engine::Color::hex(0xb4b4b4);
inline constexpr engine::Color kTintStrand = engine::Color::hex(0xa8a8a8);

// The layers drawn one over another from layer 0 up, each multiplied by its tint: one picture, as the
// canvas shows them.
engine::Image compose_layers(const PictureLayers& layers,
                             const std::array<engine::Color, kPictureLayers>& tints);

// A picture painted part by part, each part on one layer, in any order, then taken apart into one picture
// per layer. Drawn one over another from layer 0 up, the layers give back the whole picture, also where a
// part of a lower layer lies over one of a higher layer: each layer keeps only what shows of it. So each
// layer can be drawn with a tint of its own and the picture still reads as one.
class LayeredPainter {
  public:
    LayeredPainter(int width, int height);
    LayeredPainter(const LayeredPainter&) = delete;
    LayeredPainter& operator=(const LayeredPainter&) = delete;

    // From drawing space to pixels, for every layer.
    void set_transform(const engine::Affine& transform);
    const engine::Affine& transform() const { return whole_painter_.transform(); }

    void fill_polygon(int layer, std::span<const engine::Vec2> points, const engine::Paint& paint);
    void fill_ellipse(int layer, engine::Vec2 centre, engine::Vec2 radii, const engine::Paint& paint);
    void stroke_polyline(int layer, std::span<const engine::Vec2> points, double width,
                         const engine::Paint& paint);

    // The layers, with a ring of `outline` one pixel wide around the whole picture on layer 0.
    PictureLayers split(engine::Color outline) const;

  private:
    // What the owner picture is painted with for a part of `paint` on `layer`: the layer's own colour at
    // the paint's opacity.
    static engine::Paint owner_paint(int layer, const engine::Paint& paint);
    engine::ImagePainter& layer_painter(int layer);

    PictureLayers colors_;  // each layer's parts alone
    engine::Image whole_;   // every part in its layer's own colour: who shows where
    std::vector<engine::ImagePainter> painters_;
    engine::ImagePainter whole_painter_;
};

}  // namespace zoo

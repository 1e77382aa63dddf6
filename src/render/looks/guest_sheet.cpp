#include "render/looks/guest_sheet.h"

#include <algorithm>

namespace zoo {

namespace {

// Frames of the guests' sheet, each `pixels` on a side, drawn and taken apart into layers, with the
// shadows laid under the fixed layer.
class GuestFrames {
  public:
    GuestFrames(int width, int height)
        : figures_(width, height), shadows_(width, height), shadow_painter_(shadows_) {}

    // The frame at `row` and `column` of the sheet, its top-left corner at pixel (x, y).
    void draw(int x, int y, int pixels, int row, int column) {
        const double scale = pixels / static_cast<double>(kGuestFrame);
        const engine::Affine place =
            engine::Affine::translation({x + kGuestFeetX * scale, y + kGuestFeetY * scale}) *
            engine::Affine::scaling(scale);
        figures_.set_transform(place);
        shadow_painter_.set_transform(place);
        const int shown_row = std::clamp(row, 0, kGuestSheetRows - 1);
        const GuestFacing facing = shown_row % 2 == 0 ? GuestFacing::AWAY : GuestFacing::TOWARDS;
        const int look = shown_row / 2;
        draw_guest_shadow(shadow_painter_, look);
        draw_guest_figure(figures_, look,
                          guest_pose_of(std::clamp(column, 0, kGuestSheetColumns - 1), facing));
    }

    PictureLayers layers() {
        PictureLayers layers = figures_.split(kGuestOutline);
        engine::Image fixed = shadows_;
        engine::ImagePainter(fixed).draw_image(layers[0], 0, 0);
        layers[0] = std::move(fixed);
        return layers;
    }

  private:
    LayeredPainter figures_;
    engine::Image shadows_;
    engine::ImagePainter shadow_painter_;
};

}  // namespace

PictureLayers make_guest_sheet() {
    GuestFrames frames(kGuestFrame * kGuestSheetColumns, kGuestFrame * kGuestSheetRows);
    for (int row = 0; row < kGuestSheetRows; ++row)
        for (int column = 0; column < kGuestSheetColumns; ++column)
            frames.draw(column * kGuestFrame, row * kGuestFrame, kGuestFrame, row, column);
    return frames.layers();
}

PictureLayers make_guest_frame(int row, int column, int pixels) {
    GuestFrames frames(pixels, pixels);
    frames.draw(0, 0, pixels, row, column);
    return frames.layers();
}

}  // namespace zoo

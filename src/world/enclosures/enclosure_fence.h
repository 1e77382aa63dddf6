#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/tween.h"
#include "engine/vec2.h"
#include "ui/click_detector.h"
#include "world/enclosures/fence_layout.h"

namespace zoo {

// One piece of an enclosure's fence, standing on a side of its cell. It drops into place when made, with
// a puff of smoke; the gate is one of the pieces, and a tap on it opens its enclosure's screen.
class EnclosureFence : public engine::Object {
  public:
    // The piece's frame in the fence sheet, counted from its fence type's row.
    enum class FRAME : int { PLAIN = 0, GATE = 1, OPEN_GATE = 2 };

    static constexpr double kDropHeight = 15.0;
    static constexpr double kDropSeconds = 0.5;
    static constexpr double kSmokeDelaySeconds = 0.2;
    static constexpr double kGateTapRadius = 18.0;

    // Detectors go on `click_areas` when it is given.
    EnclosureFence(FencePiece piece, ClickDetectorAreas* click_areas);
    EnclosureFence(const EnclosureFence&) = delete;
    EnclosureFence& operator=(const EnclosureFence&) = delete;
    ~EnclosureFence() override;

    const FencePiece& piece() const { return piece_; }
    int sprite_x() const { return static_cast<int>(piece_.side); }
    engine::Vec2 g_pos() const { return g_pos_; }
    engine::Vec2 position() const { return position_; }  // above g_pos while it drops in
    FRAME frame() const { return frame_; }

    // The gate answers taps for `enclosure`; a plain piece does not.
    void make_entrance(engine::Object& enclosure);
    void remove_entrance();
    void show_door(bool open);
    // The enclosure whose screen a tap on the gate opens; none on a plain piece.
    engine::Object* enclosure_scene() const { return enclosure_scene_; }

  private:
    FencePiece piece_;
    engine::Vec2 g_pos_;
    engine::Vec2 position_;
    FRAME frame_ = FRAME::PLAIN;
    engine::Object* enclosure_scene_ = nullptr;
    ClickDetector detector_;
    ClickDetectorAreas* click_areas_;
    std::optional<engine::ShapeId> tap_area_;
    engine::Tween drop_;
};

}  // namespace zoo

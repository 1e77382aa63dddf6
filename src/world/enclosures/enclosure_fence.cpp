/*
 * Drops one fence piece onto its cell and switches it between plain piece and gate. The
 * constructor starts the drop and schedules the smoke, and from then on make_entrance and
 * remove_entrance change the frame, the enclosure pointer and the tap area together. show_door has
 * an effect only on a piece that is a gate at the time.
 */
#include "world/enclosures/enclosure_fence.h"

#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "services/effects.h"
#include "world/input_controller.h"
#include "world/tile_map_ref.h"

namespace zoo {

EnclosureFence::EnclosureFence(FencePiece piece, ClickDetectorAreas* click_areas)
    : piece_(piece),
      g_pos_(TileMapRef::cell_to_position(piece.cell)),
      position_(g_pos_ - engine::Vec2{0.0, kDropHeight}),
      detector_(*this, ClickDetector::ANSWER::OPEN_POPUP),
      click_areas_(click_areas),
      drop_(game_clock()) {
    detector_.position = g_pos_;
    drop_.animate([this](engine::Vec2 at) { position_ = at; }, position_, g_pos_, kDropSeconds,
                  engine::Ease::ELASTIC, engine::EaseMode::OUT);
    drop_.play();
    // The callback captures a copy of the point and so reads no member of the piece.
    const engine::Vec2 smoke_at = g_pos_;
    game_clock().wait_for(kSmokeDelaySeconds, engine::Handle<engine::Object>(this),
                          [smoke_at] { effects().smoke2(smoke_at); });
}

EnclosureFence::~EnclosureFence() { remove_entrance(); }

void EnclosureFence::make_entrance(engine::Object& enclosure) {
    enclosure_scene_ = &enclosure;
    frame_ = FRAME::GATE;
    // A repeated call changes the enclosure but keeps the area already added, so the detector is
    // registered once.
    if (click_areas_ && !tap_area_) {
        tap_area_ = click_areas_->add(detector_, engine::CircleShape{kGateTapRadius},
                                      InputController::kClickDetectorLayers);
    }
}

void EnclosureFence::remove_entrance() {
    enclosure_scene_ = nullptr;
    frame_ = FRAME::PLAIN;
    if (click_areas_ && tap_area_) click_areas_->remove(*tap_area_);
    tap_area_.reset();
}

void EnclosureFence::show_door(bool open) {
    if (frame_ == FRAME::PLAIN) return;
    frame_ = open ? FRAME::OPEN_GATE : FRAME::GATE;
}

}  // namespace zoo

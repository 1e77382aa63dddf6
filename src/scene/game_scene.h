#pragma once

#include <vector>

#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "scene/main.h"
#include "services/confetti_layer.h"
#include "services/night_tint.h"
#include "ui/click_detector.h"
#include "ui/confirmation_host.h"
#include "ui/debug_label.h"
#include "ui/debug_overlay.h"
#include "ui/floating_text_layer.h"
#include "ui/in_game_screen.h"
#include "ui/notification_panel.h"
#include "ui/popup_manager.h"
#include "ui/top_message.h"
#include "world/camera.h"
#include "world/input_controller.h"

namespace zoo {

// The game scene as the player meets it: the root with the world managers, the game camera and the
// input controller over the world, and the layers of the interface above it. It lives while a zoo is
// played; the front end draws what it holds.
class GameScene {
  public:
    // Over the global services, which must outlive the scene.
    GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // One displayed frame of this much real time: the camera glides.
    void update(double frame_seconds);

    // Before the world, whose tappable objects take their areas away as they go.
    engine::OverlapWorld overlaps;
    ClickDetectorAreas click_detectors{overlaps};
    Main main;
    GameCamera camera;
    InputController input;
    // After the input controller, which must hear of a finished building first.
    InGameScreen in_game_screen;
    PopupManager popups;
    ConfirmationHost confirmations;
    FloatingTextLayer floating_texts;
    NotificationPanel notifications;
    TopMessage top_message;
    NightTint night_tint;
    ConfettiLayer confetti;
    DebugOverlay debug_overlay;
    DebugLabel debug_label;

  private:
    void toggle_ui();

    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

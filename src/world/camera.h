#pragma once

#include <array>
#include <vector>

#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class DisplayManager;

// A world object that the camera can follow: it says where it stands.
class CameraTarget {
  public:
    virtual ~CameraTarget() = default;
    virtual engine::Vec2 camera_target_position() const = 0;
};

// Where the camera heads when the game scene starts: the gate.
inline constexpr engine::Vec2 kCameraStartTarget{-1377.0, 692.0};

// The camera template's settings.
struct CameraSettings {
    double basis_sensitivity = 1.5;
    engine::Vec2 min_bounds{-3000.0, -1750.0};
    engine::Vec2 max_bounds{3000.0, 1750.0};
    engine::Vec2 start_position = kCameraStartTarget;
};

// The view of the map. It glides toward a target position and a target magnification, pans by the
// input controller's drag steps and edge-scroll directions, zooms in six steps, follows an animal or a
// visitor group, and jumps to places that screens name. The magnification is divided by the UI scale,
// and the view multiplies it back, so the world's size on screen does not follow the UI scale.
class GameCamera : public engine::Object {
  public:
    static constexpr int kZoomSteps = 6;
    static constexpr std::array<double, kZoomSteps> possible_zoom_values{1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    static constexpr std::array<double, kZoomSteps> zoom_sensitivity_modifier{0.0,   -0.15, -0.35,
                                                                              -0.65, -0.9,  -1.15};
    // A zoom event moves the zoom value by one unit of 0.05; twenty units make a step. Counting whole
    // units keeps zooming in and out symmetric.
    static constexpr double kZoomUnit = 0.05;
    static constexpr int kUnitsPerZoomStep = 20;
    static constexpr int kStartZoomIndex = 2;
    static constexpr int kMoveToZoomIndex = 4;
    static constexpr double kSmoothingSpeed = 14.0;
    static constexpr double kLongestFrameSeconds = 1.0 / 30.0;
    // Following closes this share of the distance in each frame of a 60 Hz display.
    static constexpr double kFollowShareAt60Hz = 0.2;
    static constexpr double kEdgeScrollStep = 30.0;
    static constexpr engine::Vec2 kEdgeScrollLimit{3000.0, 1750.0};

    // Applies the start zoom step and listens to the UI scale and the bus's camera requests.
    explicit GameCamera(DisplayManager& display, CameraSettings settings = {});
    GameCamera(const GameCamera&) = delete;
    GameCamera& operator=(const GameCamera&) = delete;

    // +1 zooms in, -1 out.
    void on_camera_zoom(int direction);
    // A drag step in screen pixels: the world follows the finger.
    void on_camera_move(engine::Vec2 mouse_delta);
    // Each component -1, 0 or +1.
    void on_directional_camera_move(engine::Vec2 move_direction);
    void on_move_camera_to(engine::Vec2 global_pos);
    // Follows the object while it exists, when it is a CameraTarget.
    void add_followed_node(engine::Object* node);
    void on_ui_scale_changed() { apply_zoom(); }

    // One displayed frame of this many real seconds.
    void update(double frame_seconds);

    engine::Vec2 position() const { return position_; }
    engine::Vec2 target_position() const { return target_position_; }
    double zoom() const { return zoom_; }          // the current magnification
    double new_zoom() const { return new_zoom_; }  // the magnification it glides to
    double current_zoom_value() const { return zoom_units_ * kZoomUnit; }
    int current_zoom_index() const { return current_zoom_index_; }
    double sensitivity() const { return sensitivity_; }
    bool is_following() const { return followed_node_.get() != nullptr; }

    // The screen/world transform of the visible area, centred on the camera.
    engine::View view() const;
    engine::Vec2 screen_to_world(engine::Vec2 screen) const { return view().to_world(screen); }
    engine::Vec2 world_to_screen(engine::Vec2 world) const { return view().to_screen(world); }
    engine::Vec2 visible_size() const;  // screen pixels

  private:
    void apply_zoom();
    void set_zoom_units(int units);
    void stop_following() { followed_node_ = {}; }
    void glide(double seconds);
    void follow(engine::Vec2 followed_position, double seconds);

    DisplayManager& display_;
    CameraSettings settings_;
    engine::Vec2 position_;
    engine::Vec2 target_position_ = kCameraStartTarget;
    int zoom_units_ = kStartZoomIndex * kUnitsPerZoomStep;
    int current_zoom_index_ = kStartZoomIndex;
    double new_zoom_ = 1.0;
    double zoom_ = 1.0;
    double sensitivity_ = 0.0;
    engine::Handle<engine::Object> followed_node_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/vec2.h"

namespace zoo {

// What a bubble says: the name line (`Name`) and, when there is one, the info line (`Info`).
struct InfoBubbleLines {
    std::string name;
    std::optional<std::string> info;
};

// A thought as a visitor group keeps it: a text key and the values of its placeholders, in order.
struct ThoughtText {
    std::string text;
    std::vector<std::string> string_data;
};

// A visitor group's lines: "UI_PEEPGROUP_NAME" followed by its id, and its latest thought if any.
InfoBubbleLines peep_group_bubble_lines(int group_id, const std::optional<ThoughtText>& last_thought);

// The small name bubble over a tapped animal, visitor group or staff member. It grows from nothing when
// shown, is drawn larger the farther the camera is zoomed out, hides itself after a while or when any
// other bubble opens, and its more-info button (`MoreInfoButton`) opens its object's full screen.
class InfoBubble : public engine::Object {
  public:
    static constexpr std::array<double, 6> possible_zoom_values = {2.0, 1.3, 1.0, 0.8, 0.7, 0.6};
    static constexpr std::array<double, 6> y_zoom_offset = {-40, -50, -60, -70, -80, -90};
    static constexpr double kZoomSeconds = 0.25;
    static constexpr double kVisibleSeconds = 5.0;  // `VisibilityTimer`

    using Describe = std::function<InfoBubbleLines()>;
    using Anchor = std::function<engine::Vec2()>;  // the world point the bubble stands on

    // `parent` is the object whose screen the more-info button opens; it must outlive the bubble.
    InfoBubble(engine::Object& parent, Describe describe, Anchor anchor);

    // The parent was tapped: every bubble hides (`info_panel_oppened`), then this one shows anew.
    void open();
    void show();
    void hide();
    void on_more_info_pressed();

    bool is_visible() const { return visible_; }
    const InfoBubbleLines& lines() const { return lines_; }
    engine::Vec2 scale() const { return scale_; }
    double panel_offset() const { return panel_offset_; }  // vertical drawing offset of the panel
    engine::Vec2 global_position() const { return anchor_(); }

  private:
    void apply_zoom();

    engine::Object& parent_;
    Describe describe_;
    Anchor anchor_;
    bool visible_ = false;
    InfoBubbleLines lines_;
    engine::Vec2 scale_;
    double panel_offset_;
    engine::Tween scale_tween_;
    engine::Tween offset_tween_;
    engine::Timer visibility_timer_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

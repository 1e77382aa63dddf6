/*
 * Drives the bubble's life: it grows in, follows zoom changes while visible and hides again. The
 * constructor hooks hide and the zoom animation to the signal bus, and open sends the very signal
 * that hides every bubble before showing its own. Text is fetched again through describe_ at each
 * show, so it can change between openings.
 */
#include "ui/info_bubble.h"

#include <algorithm>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/translator.h"
#include "services/game_manager.h"

namespace zoo {

namespace {

// Clamps the camera's index to the tables' range, so 7 gives 5 and -1 gives 0. Both tables have
// six entries, so one step fits both.
std::size_t zoom_step() {
    return static_cast<std::size_t>(std::clamp(game_manager().current_camera_zoom_index, 0,
                                               static_cast<int>(InfoBubble::y_zoom_offset.size()) - 1));
}

}  // namespace

InfoBubbleLines peep_group_bubble_lines(int group_id, const std::optional<ThoughtText>& last_thought) {
    InfoBubbleLines lines{tr("UI_PEEPGROUP_NAME") + std::to_string(group_id), std::nullopt};
    if (last_thought) lines.info = engine::format(tr(last_thought->text), last_thought->string_data);
    return lines;
}

// describe_ is called here already, so it must be callable at construction.
InfoBubble::InfoBubble(engine::Object& parent, Describe describe, Anchor anchor)
    : parent_(parent),
      describe_(std::move(describe)),
      anchor_(std::move(anchor)),
      lines_(describe_()),
      panel_offset_(y_zoom_offset[zoom_step()]),
      scale_tween_(game_clock()),
      offset_tween_(game_clock()),
      visibility_timer_(game_clock(), kVisibleSeconds, [this] { hide(); }) {
    SignalBus& bus = signal_bus();
    connections_.push_back(bus.info_panel_oppened.connect([this] { hide(); }));
    connections_.push_back(bus.zoom_changed.connect([this] {
        if (visible_) apply_zoom();
    }));
}

void InfoBubble::open() {
    // Must come before show(), because this bubble listens too and would hide itself.
    signal_bus().info_panel_oppened.emit();
    show();
}

void InfoBubble::show() {
    scale_ = {};
    visible_ = true;
    apply_zoom();
    lines_ = describe_();
    visibility_timer_.start();
}

void InfoBubble::hide() {
    scale_ = {};
    visible_ = false;
    scale_tween_.kill();
    offset_tween_.kill();
    visibility_timer_.stop();
}

void InfoBubble::on_more_info_pressed() {
    hide();
    signal_bus().open_popup.emit(global_position(), &parent_);
}

// Both tweens run at once: the scale eases out, the offset moves evenly.
void InfoBubble::apply_zoom() {
    // Step 2, for example, aims at scale 1.0 and offset -60. Both tweens start from the current
    // values, so a zoom change during growth continues without a jump.
    const std::size_t step = zoom_step();
    const double size = possible_zoom_values[step];
    scale_tween_.clear();
    scale_tween_
        .animate([this](engine::Vec2 s) { scale_ = s; }, scale_, {size, size}, kZoomSeconds,
                 engine::Ease::SINE, engine::EaseMode::OUT)
        .play();
    offset_tween_.clear();
    offset_tween_
        .animate([this](double y) { panel_offset_ = y; }, panel_offset_, y_zoom_offset[step], kZoomSeconds)
        .play();
}

}  // namespace zoo

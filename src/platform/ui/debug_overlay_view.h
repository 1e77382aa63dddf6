#pragma once

namespace zoo {
class DebugLabel;
class DebugOverlay;
}  // namespace zoo

namespace platform {

// While debug mode is on: the overlay's frame rate and message, and under them the debug label, in
// small plain text at the screen's left edge, under every screen.
void draw_debug_layers(const zoo::DebugOverlay& overlay, const zoo::DebugLabel& label, float scale);

}  // namespace platform

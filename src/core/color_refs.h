#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/color.h"

namespace zoo {

// Colours spread evenly over 0 to 1: the first at 0, the last at 1. A single colour is flat, and a
// gradient without colours is white.
class ColorGradient {
  public:
    ColorGradient() = default;
    explicit ColorGradient(std::vector<engine::Color> colors) : colors_(std::move(colors)) {}

    // The colour at `offset` (clamped to 0..1), blended between its two neighbours.
    engine::Color sample(double offset) const;

  private:
    std::vector<engine::Color> colors_;
};

// How a progress bar's fill is drawn. The bar functions hand out tinted copies.
struct ProgressBarFill {
    engine::Color tint = engine::kWhite;
};

// Shared colours: the palettes of visitors and staff, gains and losses, rarities, the tool borders and
// the progress-bar gradients. Read-only once loaded.
class ColorRefs {
  public:
    // Reads the palettes and gradients from data/content/colors.json. Returns every problem found, each
    // naming the field; fields with problems keep their defaults.
    std::vector<std::string> load(const std::filesystem::path& colors_file);

    // A new fill each call, tinted with the gradient at `value` (0 its first colour, 1 its last).
    ProgressBarFill get_progress_bar_color_red_green(double value) const;
    ProgressBarFill get_progress_bar_color_blue_green(double value) const;

    // Drawn from at random for visitors; staff keep an index into skin_colors and hair_colors, and saves
    // store it, so the order of those two lists never changes.
    std::vector<engine::Color> body_colors;
    std::vector<engine::Color> skin_colors;
    std::vector<engine::Color> hair_colors;

    engine::Color positive_green;
    engine::Color negative_red;
    engine::Color unlock_blue;
    engine::Color rarities_common;
    engine::Color rarities_uncommon;
    engine::Color rarities_rare;

    ColorGradient progress_bar_gradient_red_to_green;
    ColorGradient progress_bar_gradient_blue_to_green;
    ProgressBarFill progress_bar_fill_texture;

    // Screen borders of the construction, bulldozer and free-camera modes, and the cancel area.
    static constexpr engine::Color construction_yellow = engine::Color::hex(0xfac500);
    static constexpr engine::Color bulldozer_red = engine::Color::hex(0xac3232);
    static constexpr engine::Color neutral_white = engine::Color::hex(0xdee0e0);
    static constexpr engine::Color cancel_panel_default_color = engine::Color::hex(0x6e6e64, 0x80);
    static constexpr engine::Color cancel_panel_hover_color = engine::Color::hex(0x9f3232, 0xcf);

  private:
    ProgressBarFill tinted_fill(const ColorGradient& gradient, double value) const;
};

// The program's one ColorRefs, owned by the services owner.
const ColorRefs& color_refs();

}  // namespace zoo

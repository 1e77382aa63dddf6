/*
 * Loads the shared colours from a JSON file and computes blended progress-bar tints from them.
 * load reads every field through one RecordReader, whose problems gather in a LoadContext and are
 * returned together. The bar functions then sample the loaded gradients, so load must run first; a
 * gradient that never received colours yields white.
 */
#include "core/color_refs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/content/load_context.h"
#include "core/content/record_reader.h"
#include "engine/file_io.h"

namespace zoo {

namespace {

// Both channels widen to int, so a falling channel works too: from 200 to 100 at share 0.25 gives
// 175.
std::uint8_t blend(std::uint8_t from, std::uint8_t to, double share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

void read_palette(content::RecordReader& reader, std::string_view key, std::vector<engine::Color>& palette) {
    reader.required(key, palette);
    reader.expect(!palette.empty(), key, "must hold at least one colour");
}

// Colours go into a local list first, so a list with fewer than two leaves the gradient as it was.
void read_gradient(content::RecordReader& reader, std::string_view key, ColorGradient& gradient) {
    std::vector<engine::Color> colors;
    reader.required(key, colors);
    reader.expect(colors.size() >= 2, key, "must hold at least two colours");
    if (colors.size() >= 2) gradient = ColorGradient(std::move(colors));
}

}  // namespace

// With three colours, offset 0.75 gives position 1.5: index 1 and share 0.5, halfway between the
// second and third.
engine::Color ColorGradient::sample(double offset) const {
    if (colors_.size() < 2) return colors_.empty() ? engine::kWhite : colors_.front();
    const double position = std::clamp(offset, 0.0, 1.0) * static_cast<double>(colors_.size() - 1);
    // The cap keeps index + 1 inside the list. With three colours, offset 1 gives position 2, held
    // to index 1 with share 1, which is exactly the last colour.
    const auto index = std::min(static_cast<std::size_t>(position), colors_.size() - 2);
    const double share = position - static_cast<double>(index);
    const engine::Color& from = colors_[index];
    const engine::Color& to = colors_[index + 1];
    return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
            blend(from.a, to.a, share)};
}

std::vector<std::string> ColorRefs::load(const std::filesystem::path& colors_file) {
    const std::string file = colors_file.filename().string();
    const std::optional<std::string> text = engine::read_file(colors_file);
    // An unreadable file, broken JSON or a top level that is no object ends the load with a single
    // problem, before any colour is touched.
    if (!text) return {file + ": cannot read the file"};
    const engine::JsonParse parsed = engine::try_parse_json(*text);
    if (!parsed.value) return {file + ": " + parsed.problem};
    const engine::Json& document = *parsed.value;
    if (!document.is_object()) return {file + ": expected an object"};

    LoadContext context;
    content::RecordReader reader(file, document, context);
    read_palette(reader, "body_colors", body_colors);
    read_palette(reader, "skin_colors", skin_colors);
    read_palette(reader, "hair_colors", hair_colors);
    reader.required("positive_green", positive_green);
    reader.required("negative_red", negative_red);
    reader.required("unlock_blue", unlock_blue);
    reader.required("rarities_common", rarities_common);
    reader.required("rarities_uncommon", rarities_uncommon);
    reader.required("rarities_rare", rarities_rare);
    read_gradient(reader, "progress_bar_gradient_red_to_green", progress_bar_gradient_red_to_green);
    read_gradient(reader, "progress_bar_gradient_blue_to_green", progress_bar_gradient_blue_to_green);
    reader.finish();
    // The report is taken last, so it holds the problems of all the reads above.
    return context.take_report().errors;
}

ProgressBarFill ColorRefs::get_progress_bar_color_red_green(double value) const {
    return tinted_fill(progress_bar_gradient_red_to_green, value);
}

ProgressBarFill ColorRefs::get_progress_bar_color_blue_green(double value) const {
    return tinted_fill(progress_bar_gradient_blue_to_green, value);
}

ProgressBarFill ColorRefs::tinted_fill(const ColorGradient& gradient, double value) const {
    // The tint goes on a copy, so the shared fill stays unchanged.
    ProgressBarFill fill = progress_bar_fill_texture;
    fill.tint = gradient.sample(value);
    return fill;
}

}  // namespace zoo

#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "world/water/lake.h"
#include "world/water/water_data.h"

namespace zoo {

// Makes lakes from drawn outlines and takes them away again: checks the outline, marks the covered cells
// as water and keeps which lake holds each cell. Lakes are free. A game-scene object; the lakes are its
// own and are freed at the end of the step in which they are removed.
class WaterManager {
  public:
    static constexpr std::size_t kMinPoints = 5;
    static constexpr std::size_t kMaxPoints = 50;
    static constexpr engine::Color kValidPreviewColor = engine::Color::hex(0x4874f4);
    static constexpr engine::Color kInvalidPreviewColor = engine::Color::hex(0xf04644);

    // The preview of the outline being drawn: the chamfered outline, open.
    struct Placeholder {
        std::vector<engine::Vec2> points;
        engine::Color color = kValidPreviewColor;
    };

    // Listens to the bus's `remove_lake_in_cells`.
    WaterManager();
    WaterManager(const WaterManager&) = delete;
    WaterManager& operator=(const WaterManager&) = delete;
    ~WaterManager();

    // Where the lakes made from now on put their removal areas; none makes them unsweepable.
    void set_removal_world(const RemovalWorld& world) { removal_ = world; }

    // Checks the outline while the game runs (a loaded lake always comes back) and makes the lake; a
    // refusal shows its tooltip. Null when nothing was made.
    Lake* create_water_body(std::span<const engine::Vec2> points);
    // A saved outline: one with too many points, a coordinate that is not finite or a point off the
    // square is skipped with a log line.
    Lake* restore_water_body(std::span<const engine::Vec2> points);

    void draw_placeholder(std::span<const engine::Vec2> points);
    void clear_placeholder() { placeholder_ = {}; }
    const Placeholder& placeholder() const { return placeholder_; }

    // Every lake that covers one of the cells is removed.
    void remove_lake_in_cells(std::span<const engine::Cell> cells);

    // Copies of the live lakes' outlines, for a save.
    std::vector<SavedLake> saved_lakes() const;
    // The lakes still in the world, in the order they were made.
    std::vector<const Lake*> lakes() const;
    std::vector<Lake*> lakes();
    // The lake holding the cell, or null.
    const Lake* lake_at(engine::Cell cell) const;

  private:
    bool is_valid_outline(std::span<const engine::Vec2> points) const;
    bool is_valid_preview(std::span<const engine::Vec2> points,
                          std::span<const engine::Vec2> chamfered) const;
    Lake* make_lake(std::span<const engine::Vec2> points, std::vector<engine::Vec2> shoreline,
                    std::vector<engine::Cell> cells);
    void on_lake_removed(const Lake& lake);
    const Lake* other_lake_covering(engine::Cell cell, const Lake& leaving) const;

    RemovalWorld removal_;
    std::vector<std::unique_ptr<Lake>> lakes_;
    std::unordered_map<engine::Cell, const Lake*, engine::CellHash> water_cells_;
    Placeholder placeholder_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

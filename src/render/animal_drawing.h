#pragma once

#include <memory>
#include <span>
#include <vector>

#include "animals/animal.h"
#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/vec2.h"
#include "render/animal_sprites.h"
#include "render/feed_sprites.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class EnclosureManager;

// What lives in the enclosures adds to a frame: the feed spots and droppings whose pictures meet the screen,
// each in the draw order of its cell, and the animals, each with its shadow, its egg or its frame and its
// floating icon, in its own draw order (below a shelter's walls while inside it). Animals learn when they
// come on screen and go off it; those that draw their path have it drawn over the world.
class AnimalDrawing {
  public:
    static constexpr engine::Color kPathColor{255, 64, 160, 220};

    explicit AnimalDrawing(engine::Canvas& canvas) : feed_(canvas), animals_(canvas) {}

    // The feed and droppings of the manager's enclosures and the animals (empty places, left by animals
    // gone during the step, are passed over) whose pictures meet `rect`, at the detail level.
    void gather(const EnclosureManager& manager, std::span<const std::unique_ptr<Animal>> animals,
                const WorldRect& rect, int level);

    std::span<const WorldSprite> sprites() const { return sprites_; }
    // The paths still ahead of the animals that draw theirs, each from where the animal stands.
    std::span<const std::vector<engine::Vec2>> paths() const { return paths_; }

  private:
    void gather_feed(const EnclosureManager& manager, const WorldRect& rect, int level);
    void gather_animals(std::span<const std::unique_ptr<Animal>> animals, const WorldRect& rect, int level);
    void add_animal(const Animal& animal, int level);

    FeedSprites feed_;
    AnimalSprites animals_;
    std::vector<WorldSprite> sprites_;
    std::vector<std::vector<engine::Vec2>> paths_;
    std::vector<engine::Handle<Animal>> on_screen_;  // as the last gathering found them
};

// Draws the animals' paths in the canvas's view.
void draw_animal_paths(engine::Canvas& canvas, std::span<const std::vector<engine::Vec2>> paths);

}  // namespace zoo

#include "render/animal_drawing.h"

#include "animals/animal_feed.h"
#include "animals/dropping.h"
#include "world/enclosures/enclosure_manager.h"

namespace zoo {

namespace {

void add(std::vector<WorldSprite>& list, std::optional<WorldSprite> sprite) {
    if (sprite) list.push_back(*sprite);
}

}  // namespace

void AnimalDrawing::gather(const EnclosureManager& manager, const WorldRect& rect, int level) {
    feed_.begin_frame();
    sprites_.clear();
    for (const auto& enclosure : manager.enclosures()) {
        if (enclosure->is_removed()) continue;
        for (const auto& feed : enclosure->feed_instances())
            add(sprites_, feed_.feed_spot(*feed, rect, level));
        for (const auto& dropping : enclosure->droppings())
            add(sprites_, feed_.dropping(*dropping, rect, level));
    }
}

}  // namespace zoo

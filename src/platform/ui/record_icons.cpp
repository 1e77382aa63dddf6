/*
 * Makes a record's icon the first time it is asked for at a given size, and answers later calls
 * from the map.
 */
#include "platform/ui/record_icons.h"

#include <optional>

#include "render/looks/icons.h"
#include "world/construction/card_records.h"

namespace platform {

SDL_Texture* RecordIcons::get(const zoo::ContentRecord& record, int pixels) {
    // The key holds the record's address, not its content, so a record must stay where it is while
    // its textures are in use.
    const auto key = std::make_pair(&record, pixels);
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();

    std::optional<engine::Image> image;
    zoo::visit_card_record(record, [&](const auto& typed) { image = zoo::make_icon(typed.look, pixels); });
    TexturePtr texture = image ? image_texture(renderer_, *image) : TexturePtr(nullptr, &SDL_DestroyTexture);
    return textures_.emplace(key, std::move(texture)).first->second.get();  // a failure is not retried
}

}  // namespace platform

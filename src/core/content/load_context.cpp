/*
 * Runs the stored link checks against the loaded content, then drops them so that none runs twice.
 */
#include "core/content/load_context.h"

namespace zoo {

void LoadContext::resolve_links(const ContentManager& content) {
    for (const PendingLink& pending : links_) {
        pending.link(content,
                     [&](std::string_view problem) { error(pending.where + ": " + std::string(problem)); });
    }
    links_.clear();
}

}  // namespace zoo

/*
 * Starts the label with the paths of the catalogue's products, then lets each text from the signal
 * bus take its place.
 */
#include "ui/debug_label.h"

#include "core/content/records/product_resource.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"

namespace zoo {

namespace {

std::string product_list() {
    std::string list;
    for (const product_resource& product : content_manager().products) {
        // The break goes before each path but the first, so the list has no blank last line.
        if (!list.empty()) list += '\n';
        list += product.path;
    }
    return list;
}

}  // namespace

DebugLabel::DebugLabel()
    : text_(kShowSeconds, product_list()),
      set_text_(
          signal_bus().set_debug_label_text.connect([this](const std::string& text) { text_.show(text); })) {}

}  // namespace zoo

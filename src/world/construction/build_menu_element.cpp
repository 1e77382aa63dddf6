/*
 * Reads the card's texts once, at construction; afterwards only the tint changes.
 */
#include "world/construction/build_menu_element.h"

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "engine/log.h"
#include "world/construction/card_records.h"

namespace zoo {

build_menu_element::build_menu_element(const ContentRecord* resource) : resource_(resource) {
    if (!resource_) return;
    // A record of a kind the visitor does not know leaves the name empty.
    visit_card_record(*resource_, [this](const auto& record) { name_ = tr(record.tr_name); });
    // The key ends in the type's number: value 2 gives PRODUCT_TYPES_2.
    if (const auto* product = dynamic_cast<const product_resource*>(resource_))
        product_type_ = tr("PRODUCT_TYPES_" + std::to_string(static_cast<int>(product->type)));
}

void build_menu_element::press(bool double_tap) {
    if (!takes_input()) return;
    if (double_tap) engine::log_line("DOUBLE TAP");
    element_selected.emit(*this);
    // Set after the handlers have run, so one that deselects cards cannot take this tint off.
    panel_tint_ = color_refs().positive_green;
}

void build_menu_element::deselect() { panel_tint_ = engine::kWhite; }

}  // namespace zoo

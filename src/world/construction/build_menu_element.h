#pragma once

#include <optional>
#include <string>

#include "core/content_record.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace zoo {

// The card that shows one content record: its picture, its translated name and, for a product, its
// type. The construction menu lists its records on these cards, and other screens reuse them. A card
// made without a record shows an empty face and ignores touches. A press selects the card: it raises
// `element_selected` and then takes the selection tint until `deselect()`.
class build_menu_element : public engine::Object {
  public:
    explicit build_menu_element(const ContentRecord* resource);

    // The record shown, or null.
    const ContentRecord* resource() const { return resource_; }
    bool takes_input() const { return resource_ != nullptr; }
    // `Name`: the translation of the record's name; empty without a record.
    const std::string& name() const { return name_; }
    // `ProductType`: the translated product type of a product record; none (hidden) for other records.
    const std::optional<std::string>& product_type() const { return product_type_; }

    // The colour the card's panel is tinted with: white, or `positive_green` of the colour table
    // while selected.
    engine::Color panel_tint() const { return panel_tint_; }

    // A touch press on the card; a double tap is logged as such.
    void press(bool double_tap = false);
    // Takes the selection tint off.
    void deselect();

    engine::Signal<build_menu_element&> element_selected;

  private:
    const ContentRecord* resource_;
    std::string name_;
    std::optional<std::string> product_type_;
    engine::Color panel_tint_ = engine::kWhite;
};

}  // namespace zoo

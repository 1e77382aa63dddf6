#pragma once

#include <string>
#include <vector>

#include "core/id_refs.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class animal_resource;

// The developers' box: a close button and, in `AnimalList`, a button for each species of the catalogue
// that puts a new animal of that species into storage.
class DebugBox : public PopupScreen {
  public:
    // A button of `AnimalList`: its species and its label, the species' translated name.
    struct SpeciesButton {
        const animal_resource* species;
        std::string label;
    };

    // The species buttons in catalogue order.
    DebugBox();

    // The same layout in either orientation.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS) override {}

    // `CloseMenu`: raises `popup_closed`.
    void on_close_pressed();
    // A species button: a new animal of the species, from no source, stored as a new animal.
    void on_species_pressed(const animal_resource& species);

    const std::vector<SpeciesButton>& animal_list() const { return animal_list_; }

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    std::vector<SpeciesButton> animal_list_;
    WidgetRects widget_rects_;
};

}  // namespace zoo

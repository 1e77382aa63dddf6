#pragma once

#include "ui/popup_templates.h"

namespace zoo {

// Plugs the animal screen (the detail screen of an `Animal`) and the species sheet ("AnimalInfo", which
// opens nothing without a species) into the popup manager's templates.
void add_animal_screens(PopupTemplates& templates);

}  // namespace zoo

/*
 * Registers two factories, one building the detail screen from an `Animal`, the other the species
 * sheet from the popup's data.
 */
#include "animals/animal_screen_templates.h"

#include <memory>

#include "animals/animal.h"
#include "animals/animal_screen.h"
#include "animals/animal_kind_sheet.h"

namespace zoo {

void add_animal_screens(PopupTemplates& templates) {
    templates.detail_popup(DETAIL_POPUPS::ANIMAL) =
        detail_popup_of<Animal>([](Animal& animal) { return std::make_unique<AnimalScreen>(animal); });
    templates.data_popups.emplace(data_popup::kAnimalInfo,
                                  [](const PopupData& data) -> std::unique_ptr<PopupScreen> {
                                      // The sheet is built from a reference, so a null resource
                                      // has to be caught before the dereference below.
                                      if (!data.resource) return nullptr;
                                      return std::make_unique<SpeciesSheet>(*data.resource);
                                  });
}

}  // namespace zoo

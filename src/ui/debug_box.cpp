#include "ui/debug_box.h"

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"

namespace zoo {

DebugBox::DebugBox() {
    for (const animal_resource& species : content_manager().animals)
        animal_list_.push_back({&species, tr(species.tr_name)});
}

void DebugBox::on_close_pressed() { signal_bus().popup_closed.emit(); }

void DebugBox::on_species_pressed(const animal_resource& species) {
    AnimalStorageManager& storage = animal_storage_manager();
    storage.add_animal_data(storage.create_animal(species, IdRefs::ANIMAL_SOURCES::NONE), true);
}

}  // namespace zoo

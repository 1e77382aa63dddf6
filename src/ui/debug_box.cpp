/*
 * Drives the debug box from two constant tables, one of tabs and one of controls. The view lists
 * them through tabs() and controls() and reports a button by its name; press() and release() look
 * the name up and run the handler stored in its row. Most handlers call a manager or raise a bus
 * signal and ignore the box, while the speed and debug mode controls work on the box itself. The
 * species buttons stand apart from the tables, since they are built from the content manager's
 * animals.
 */
#include "ui/debug_box.h"

#include <algorithm>

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "progression/expedition/expedition_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

using Tab = DEBUG_TABS;

// The rows follow the order of DEBUG_TABS, and kControls below keeps its rows grouped in that same
// order.
constexpr DebugTab kTabs[] = {
    {Tab::ANIMALS, "AnimalButton", "AnimalMenuContainer", "UI_DEBUG_TAB_ANIMALS"},
    {Tab::ACTIONS, "ActionsButton", "ActionMenuContainer", "UI_DEBUG_TAB_ACTIONS"},
    {Tab::MONITORS, "MonitorsButton", "MonitorsContainer", "UI_DEBUG_TAB_MONITORS"},
    {Tab::SHADER, "ShaderButton", "ShaderContainer", "UI_DEBUG_TAB_SHADER"},
    {Tab::SAVE, "SaveButton", "SaveContainer", "UI_DEBUG_TAB_SAVE"},
};

// Export and import have no press until the save manager can copy the saves folder.
constexpr DebugControl kControls[] = {
    {"DebugRefreshStore", "UI_DEBUG_REFRESH_STORE", Tab::ANIMALS,
     [](DebugBox&) { animal_storage_manager().renew_available_store_animals(); }},
    {"DebugUnlockAnimals", "UI_DEBUG_UNLOCK_ANIMALS", Tab::ANIMALS,
     [](DebugBox&) { research_manager().unlock_all_animals(); }},
    {"DebugLockAnimals", "UI_DEBUG_LOCK_ANIMALS", Tab::ANIMALS,
     [](DebugBox&) { research_manager().lock_all_animals(); }},

    {"DebugSpawnPeep", "UI_DEBUG_SPAWN_PEEP", Tab::ACTIONS,
     [](DebugBox&) { signal_bus().debug_spawn_peeps.emit(); }},
    {"DebugRemovePeeps", "UI_DEBUG_REMOVE_PEEPS", Tab::ACTIONS,
     [](DebugBox&) { signal_bus().debug_clear_peeps.emit(); }},
    {"DebugAddMoney", "UI_DEBUG_ADD_MONEY", Tab::ACTIONS,
     [](DebugBox&) { finance_manager().add_to_balance(DebugBox::kAddedMoney); }},
    {"DebugSpeedTime", "UI_DEBUG_SPEED_TIME", Tab::ACTIONS, [](DebugBox& box) { box.speed_time().hold(); },
     [](DebugBox& box) { box.speed_time().release(); }},
    {"DebugToggleDay", "UI_DEBUG_TOGGLE_DAY", Tab::ACTIONS, [](DebugBox&) { game_manager().toggle_day(); }},
    {"DebugPassMonth", "UI_DEBUG_PASS_MONTH", Tab::ACTIONS,
     [](DebugBox&) { time_manager().on_month_pass(); }},
    {"DebugUnlockConstruction", "UI_DEBUG_UNLOCK_CONSTRUCTION", Tab::ACTIONS,
     [](DebugBox&) { research_manager().unlock_all_construction(); }},
    {"DebugProductUnlock", "UI_DEBUG_UNLOCK_PRODUCTS", Tab::ACTIONS,
     [](DebugBox&) { research_manager().unlock_all_products(); }},
    {"DebugCompleteQuest", "UI_DEBUG_COMPLETE_QUEST", Tab::ACTIONS,
     [](DebugBox&) { quest_manager().finalize_quest(); }},
    {"DebugSkipTutorial", "UI_DEBUG_SKIP_TUTORIAL", Tab::ACTIONS,
     [](DebugBox&) { quest_manager().skip_tutorial(); }},
    {"DebugAdvanceZooLevel", "UI_DEBUG_ADVANCE_ZOO_LEVEL", Tab::ACTIONS,
     [](DebugBox&) { zoo_manager().pass_level(); }},
    {"DebugExpeditionTicket", "UI_DEBUG_EXPEDITION_TICKET", Tab::ACTIONS,
     [](DebugBox&) { expedition_manager().earn_expedition_tickets(DebugBox::kExpeditionsEarned); }},
    {"DebugExpeditionUnlock", "UI_DEBUG_EXPEDITION_PASS", Tab::ACTIONS,
     [](DebugBox&) { expedition_manager().earn_expedition_passes(DebugBox::kExpeditionsEarned); }},

    {DebugBox::kDebugButton, "", Tab::MONITORS, [](DebugBox& box) { box.on_debug_pressed(); }},

    {"ExportSavesButton", "UI_DEBUG_EXPORT_SAVES", Tab::SAVE},
    {"ImportSavesButton", "UI_DEBUG_IMPORT_SAVES", Tab::SAVE},
    {"SaveImageButton", "UI_DEBUG_SAVE_IMAGE", Tab::SAVE,
     [](DebugBox&) { signal_bus().generate_zoo_png.emit(); }},
};

// Compares names exactly and returns the first match, so a second row with the same name could not
// be reached. Null means that no row has the name.
const DebugControl* find_control(std::string_view name) {
    const auto found = std::ranges::find(kControls, name, &DebugControl::name);
    return found == std::end(kControls) ? nullptr : &*found;
}

}  // namespace

// The labels are translated once, here, so a later locale change does not alter them. Each button
// keeps a pointer to the content manager's own record, which therefore has to stay in place as
// long as the box is used.
DebugBox::DebugBox() {
    show_debug_mode();
    for (const animal_resource& species : content_manager().animals)
        animal_list_.push_back({&species, tr(species.tr_name)});
}

std::span<const DebugTab> DebugBox::tabs() { return kTabs; }

// The handlers in the table are plain function pointers, so a lambda there cannot capture
// anything; what it needs comes from the DebugBox argument or from a global accessor. The span
// refers to static data and stays valid without a box.
std::span<const DebugControl> DebugBox::controls() { return kControls; }

// A row without a press handler, such as ExportSavesButton, is ignored just like an unknown name.
void DebugBox::press(std::string_view control) {
    const DebugControl* found = find_control(control);
    if (found && found->press) found->press(*this);
}

// DebugSpeedTime is the one row with a release handler, so letting go of another control does
// nothing.
void DebugBox::release(std::string_view control) {
    const DebugControl* found = find_control(control);
    if (found && found->release) found->release(*this);
}

// The debug button's row has an empty caption, because its text changes with the mode and is held
// in debug_button_text_.
std::string DebugBox::caption_of(const DebugControl& control) const {
    return control.name == kDebugButton ? debug_button_text_ : tr(control.caption);
}

// The box does not close itself; it only raises the signal and leaves the rest to the listeners.
void DebugBox::on_close_pressed() { signal_bus().popup_closed.emit(); }

// The flag lives in the game manager and the box keeps only a text made from it, so the text has
// to be rebuilt after the flip.
void DebugBox::on_debug_pressed() {
    game_manager().is_debug_mode = !game_manager().is_debug_mode;
    show_debug_mode();
}

void DebugBox::on_species_pressed(const animal_resource& species) {
    AnimalStorageManager& storage = animal_storage_manager();
    storage.add_animal_data(storage.create_animal(species, IdRefs::ANIMAL_SOURCES::NONE), true);
}

// Reads the mode afresh instead of tracking it, so the constructor can use it too when debug mode
// is already on. A change of the flag made elsewhere does not reach the text until the next call.
void DebugBox::show_debug_mode() {
    debug_button_text_ = game_manager().is_debug_mode ? "Debug ON" : "Debug OFF";
}

}  // namespace zoo

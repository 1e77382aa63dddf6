/*
 * Wires a played zoo together: the world managers, the camera, the input controller and the
 * interface layers. The constructor hands the managers the shared overlap world, the click areas
 * and the bulldozer, and connects input signals to the interface. Popups are described by factory
 * functions, which build a screen when one is asked for. Afterwards the scene does little itself:
 * the game clock drives the overlaps, and displayed frames drive the camera.
 */
#include "scene/game_scene.h"

#include <memory>

#include "animals/animal_screen_templates.h"
#include "animals/animal_shop_box.h"
#include "animals/animal_storage_box.h"
#include "animals/enclosure_screen.h"
#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "services/display_manager.h"
#include "staff/staff_screen_templates.h"
#include "ui/debug_box.h"
#include "ui/peep_group_screen.h"
#include "ui/shops/shop_screen_templates.h"
#include "world/construction/construction_menu.h"
#include "world/enclosures/enclosure.h"
#include "world/enclosures/enclosure_fence.h"

namespace zoo {

namespace {

// `confirmations` is only asked once the scene runs.
PopupTemplates popup_templates(ConfirmationHost& confirmations) {
    PopupTemplates templates;
    // The entries are functions, so registering one builds no menu or box; a call makes a fresh
    // object and passes its ownership to the caller.
    templates.construction_menu = [](IdRefs::CONSTRUCTION_MENUS menu) {
        return std::make_unique<ConstructionMenu>(menu);
    };
    templates.boxes.set(IdRefs::UI_BOXES::DEBUG_MENU, [] { return std::make_unique<DebugBox>(); });
    add_animal_screens(templates);
    add_staff_screens(templates);
    add_peep_group_screen(templates, display_manager());
    templates.boxes.set(IdRefs::UI_BOXES::ANIMAL_STORAGE,
                        [] { return std::make_unique<AnimalStorageBox>(display_manager()); });
    templates.boxes.set(IdRefs::UI_BOXES::ANIMAL_STORE,
                        [] { return std::make_unique<AnimalShopBox>(display_manager()); });
    templates.detail_popup(DETAIL_POPUPS::ENCLOSURE) = {
        // An enclosure, or the gate of its fence.
        [](engine::Object& element) -> engine::Object* {
            // A pointer cast gives null when the type does not fit, so an element that is neither
            // fence nor enclosure yields null, as does a fence whose scene is no enclosure.
            if (auto* fence = dynamic_cast<EnclosureFence*>(&element))
                return dynamic_cast<Enclosure*>(fence->enclosure_scene());
            return dynamic_cast<Enclosure*>(&element);
        },
        [](engine::Object& shown) {
            // A reference cast throws std::bad_cast on a wrong type, so this function must be
            // given an enclosure, such as the one picked above.
            return std::make_unique<EnclosureScreen>(display_manager(), dynamic_cast<Enclosure&>(shown));
        }};
    add_shop_screens(templates, display_manager(), confirmations);
    return templates;
}

}  // namespace

// Members are built in the order of their declaration, so `popups` takes a reference to
// `confirmations` before that is built; the templates may store it but not use it yet. The
// functions that capture `this` read their members when called, not here.
GameScene::GameScene()
    : camera(display_manager()),
      input(camera, overlaps,
            {main.path_manager, main.terrain_manager, main.enclosure_manager, main.fixture_manager,
             &main.building_manager, &main.shelter_manager, &main.scenery_manager, &main.water_manager,
             &main.animal_manager}),
      in_game_screen(display_manager()),
      popups(display_manager(), popup_templates(confirmations)),
      floating_texts([this] { return input.touch_start_global_pos(); }),
      notifications([this] { return in_game_screen.is_visible(); }),
      confetti(display_manager().size()) {
    // Overlaps follow the game clock's steps, not displayed frames. `connections_` is the last
    // member and so is destroyed first, ahead of the objects its handlers use.
    connections_.push_back(game_clock().stepped.connect([this](double) { overlaps.update(); }));
    click_detectors.listen_to(input.detectable_collider());
    // The managers share one set of click areas, which `main` must not outlive; the member order
    // in the class sees to that.
    main.enclosure_manager.set_click_detector_areas(&click_detectors);
    main.animal_manager.set_click_detector_areas(&click_detectors);
    main.building_manager.set_click_detector_areas(&click_detectors);
    main.shelter_manager.set_click_detector_areas(&click_detectors);
    main.staff_controller.set_click_detector_areas(&click_detectors);
    main.peep_manager.set_overlap_world(&overlaps, &click_detectors);
    main.fixture_manager.set_click_detector_areas(&click_detectors);
    // Fixtures, water and scenery get the same bulldozer that the input controller owns, along
    // with the overlap world.
    main.fixture_manager.set_removal_world({&overlaps, &input.bulldozer()});
    main.water_manager.set_removal_world({&overlaps, &input.bulldozer()});
    main.scenery_manager.set_removal_world({&overlaps, &input.bulldozer()});
    connections_.push_back(input.toggle_ui.connect([this] { toggle_ui(); }));
    connections_.push_back(input.footprint_tool().build_allowed.connect(
        [this](bool allowed) { in_game_screen.set_build_button_enabled(allowed); }));
}

void GameScene::update(double frame_seconds) { camera.update(frame_seconds); }

void GameScene::toggle_ui() {
    // The screen's own visibility is the only state consulted, so no second flag here can disagree
    // with it.
    if (in_game_screen.is_visible()) {
        in_game_screen.on_hide_UI();
    } else {
        in_game_screen.show_ui();
    }
}

}  // namespace zoo

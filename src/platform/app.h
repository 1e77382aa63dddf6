#pragma once

#include <memory>
#include <vector>

#include "engine/audio_device.h"
#include "platform/frame_pacer.h"
#include "platform/ui/animal_kind_sheet_view.h"
#include "platform/ui/animal_screen_view.h"
#include "platform/ui/animal_shop_box_view.h"
#include "platform/ui/animal_storage_box_view.h"
#include "platform/ui/debug_box_view.h"
#include "platform/ui/enclosure_screen_view.h"
#include "platform/ui/in_game_screen_view.h"
#include "platform/ui/peep_group_screen_view.h"
#include "platform/ui/popup_views.h"
#include "platform/ui/shops/building_screen_view.h"
#include "platform/ui/shops/shop_screen_view.h"
#include "platform/ui/staff/staff_screen_view.h"
#include "platform/ui/staff/staff_station_screen_view.h"
#include "platform/ui/world/construction/construction_menu_view.h"
#include "platform/window.h"
#include "render/zoo_drawing.h"
#include "scene/game_scene.h"

namespace platform {

// The game's front end: the window, the sound device, the game scene and the frame loop over the
// global services, which must exist for as long as the App.
class App {
  public:
    App();

    // Runs frames until the player closes the window.
    void run();
    // One frame after the window's events: routes input, advances the game by this much real time and
    // draws into the back buffer, which shows on the next present. False when the frame would show
    // just what the screen shows: then nothing was drawn and there is nothing to present.
    bool frame(double real_seconds);

    Window& window() { return window_; }
    zoo::GameScene& scene() { return scene_; }

  private:
    // Waits out the rest of the display's period after a frame that took this long.
    void pace_frame(double frame_seconds);
    // The window's pauses and resumes reach the game scene.
    void relay_focus_changes();
    void draw_world();
    void draw_interface();
    void draw_info_bubbles();
    void draw_load_screen() const;
    // The display follows the window's size.
    void follow_display();
    // The interface's style and font at the current UI scale.
    void apply_ui_scale();
    // Each screen the popup manager can open, with the view that draws it.
    void register_popup_views();

    Window window_;
    std::unique_ptr<engine::AudioDevice> audio_;
    zoo::GameScene scene_;
    zoo::ZooDrawing zoo_drawing_{window_.canvas()};
    InGameScreenView in_game_screen_view_{scene_.in_game_screen, window_.renderer()};
    ConstructionMenuView construction_menu_view_{window_.renderer()};
    DebugBoxView debug_box_view_;
    AnimalScreenView animal_screen_view_;
    SpeciesSheetView species_sheet_view_;
    EnclosureScreenView enclosure_screen_view_{window_.renderer()};
    AnimalStorageBoxView animal_storage_box_view_{window_.renderer()};
    AnimalShopBoxView animal_shop_box_view_{window_.renderer()};
    StaffScreenView staff_screen_view_;
    StaffStationScreenView staff_station_screen_view_{window_.renderer()};
    PeepGroupScreenView peep_group_screen_view_{window_.renderer()};
    ShopScreenView shop_screen_view_{window_.renderer()};
    BuildingScreenView building_screen_view_{window_.renderer()};
    PopupViews popup_views_;
    FramePacer pacer_;
    // A new scale arrives during the game's step, inside an interface frame; the font is baked anew
    // before the next one.
    bool ui_scale_stale_ = true;
    engine::Connection ui_scale_changed_;
};

}  // namespace platform

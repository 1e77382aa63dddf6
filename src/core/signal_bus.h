#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/id_refs.h"
#include "core/popup_data.h"
#include "core/tool_data.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class fence_resource;
class StaffData;
class StaffStation;

// The game's announcements and requests between parts that hold no reference to each other.
// It has no state: any part may raise any event and subscribe to any event; handlers run at once,
// in subscription order. Events that take "the world object tapped" pass its engine::Object.
struct SignalBus {
    template <typename... Args>
    using Event = engine::Signal<Args...>;
    using Position = engine::Vec2;
    using OptionalPosition = std::optional<engine::Vec2>;
    using Cells = const std::vector<engine::Cell>&;
    using Text = const std::string&;

    // Game life cycle and saving
    Event<> focus_lost;
    Event<> focus_entered;
    Event<> on_generating_zoo;
    Event<> instantiating_main_menu;
    Event<> game_started;
    Event<> game_stopped;
    Event<> save_game;
    Event<> update_cached_positions;
    Event<> game_saved;
    Event<> exiting_game_scene;
    Event<> generate_zoo_png;

    // Tools and building mode
    Event<IdRefs::TOOLS, const std::optional<ToolData>&> tool_selected;  // none: a tool without a record
    Event<> tool_deselected;
    Event<> tool_finalized;
    Event<> show_ui;
    Event<bool> toggle_construction;
    Event<> highlight_started;
    Event<> highlight_ended;
    Event<Position> area_size_label;  // width and height of the dragged area, in cells
    Event<> cancel_placement;
    Event<bool> cancel_placement_entered;
    Event<> rotate_building;
    Event<> building_placed;
    Event<> building_built;
    Event<> construction_menu_closed;
    Event<> highlight_feed_tyles;
    Event<bool> ui_visibility;
    Event<> ui_element_selected;

    // Camera
    Event<bool> free_camera;
    Event<bool> toggle_free_camera;
    Event<engine::Object*> camera_follow;
    Event<Position> move_camera_to;
    Event<Position> follow_camera_to;
    Event<> zoom_changed;

    // World changes
    Event<int> animal_placed;  // the animal's id
    Event<> animal_bought;
    Event<> path_built;
    Event<> enclosure_built;
    Event<> enclosure_removed;
    // A split-off part: its cells, the fence, and those of its cells whose fence the cut enclosure
    // already paid. It is always new, without a gate, outside the work queue and without saved data.
    Event<Cells, const fence_resource*, Cells> create_enclosure;
    Event<Cells> remove_lake_in_cells;
    Event<> obstacle_changed;
    Event<Position> vegetation_placed;
    Event<> update_enclosure_land_areas;
    Event<> animal_became_happy_with_habitat;
    Event<> animal_unlocked;

    // Paths and navigation
    Event<> peep_navigation_changed;
    Event<engine::Cell> path_erased;
    Event<engine::Cell> path_changed;
    Event<Cells> path_layer_updated;

    // Screens
    Event<OptionalPosition, engine::Object*> open_popup;  // the tapped detector's position, the object
    Event<IdRefs::UI_BOXES> open_box;
    Event<Text, const PopupData&> open_popup_with_data;
    Event<IdRefs::CONSTRUCTION_MENUS> open_construction_menu;
    Event<const ConfirmationCallback&, Text, const ConfirmationData&> open_confirmation_popup;
    Event<> open_options_menu;
    Event<> popup_closed;
    Event<> popup_goback;
    Event<> info_panel_oppened;
    Event<IdRefs::SCREEN_ORIENTATIONS> screen_size_changed;

    // Feedback: texts arrive translated and filled
    Event<Text, OptionalPosition> tooltip;  // none: where the last touch began
    Event<> tooltip_with_pos;
    Event<double, bool, Position> money_tooltip;  // amount, earned
    Event<Text, Position> notification;           // the camera goes to the position when tapped
    Event<Text> top_screen_message;
    Event<double> money_changed;
    Event<> emit_confetti_vfx;

    // Quests and speech
    Event<> activate_quest_giver;
    Event<> quest_activated;
    Event<> quest_started;
    Event<> quest_accepted;
    Event<> quest_objective_completed;
    Event<> quest_all_objectives_completed;
    Event<> quest_finalized;
    Event<> level_advancement;
    // Line keys, the button's text, the quest giver's position.
    Event<IdRefs::SPEECH_TYPES, const std::vector<std::string>&, Text, OptionalPosition> start_speech;
    Event<> speech_started;
    Event<> speech_ended;

    // Staff and expeditions
    Event<> staff_list_changed;
    Event<const StaffData*, StaffStation*> hire_staff;  // the candidate, the station to hire for
    Event<> update_expedition_data;
    Event<> expedition_ended;
    Event<int> earn_expedition_coin;

    // Day and night
    Event<> start_night;
    Event<> start_day;

    // Debug
    Event<Text> set_debug_label_text;
    Event<> debug_clear_peeps;
    Event<> debug_spawn_peeps;
};

// The program's one SignalBus, owned by the services owner.
SignalBus& signal_bus();

}  // namespace zoo

/*
 * Runs the main game screen as a set of named regions that are shown or hidden as the player moves
 * between normal play, build mode, animal mode and the tools. Buttons and bus signals both end in
 * the same handlers, and many handlers raise bus signals that this screen hears itself, so one
 * press can pass through several of them. The state they share is the shown regions, the visible_
 * flag and the stored tool with its data. Texts for money, date, stars and peeps are kept ready
 * and rebuilt when their source reports a change.
 */
#include "ui/in_game_screen.h"

#include <cmath>

#include "animals/animal_storage_manager.h"
#include "animals/stored_animal.h"
#include "audio/audio_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/translator.h"
#include "peeps/score_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/display_manager.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "ui/tool_panel_table.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using R = ScreenRegion;
using IdRefs::TOOLS;

// Drops the fraction, so 3.9 gives "3" and -0.5 gives "0". The value must be finite and fit a long
// long for the cast to be defined.
std::string whole_number_text(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

// `money_text` of the amount truncated toward zero; an amount that is no number keeps its own text.
std::string whole_money_text(double amount) {
    // Infinity and NaN have no long long value, so they must be turned away before the cast below.
    if (!std::isfinite(amount)) return Helpers::money_text(amount);
    return Helpers::money_text(static_cast<long long>(std::trunc(amount)));
}

// Searches every species' list in turn. The storage keeps ownership of the animal, and null means
// that no stored animal has the id.
const StoredAnimal* find_stored_animal(int animal_id) {
    for (const auto& [species, animals] : animal_storage_manager().stored_animals()) {
        for (const auto& animal : animals) {
            if (animal->id == animal_id) return animal.get();
        }
    }
    return nullptr;
}

bool shows_building_buttons(TOOLS tool) {
    return tool == TOOLS::BUILDING || tool == TOOLS::SHELTER || tool == TOOLS::DECORATION;
}

}  // namespace

// Connects the signals and sets the stars at once, but hands finish_creation() to the game clock
// with a zero wait. The texts, the layout and the first set of shown regions are only set when
// that runs.
InGameScreen::InGameScreen(DisplayManager& display)
    : display_(display),
      regions_(game_clock()),
      border_(regions_),
      cancel_area_(game_clock()),
      carousel_(game_clock()) {
    connect_events();
    on_star_score_update(score_manager().star_score());
    game_clock().wait_for(0.0, this, [this] { finish_creation(); });
}

void InGameScreen::connect_events() {
    SignalBus& bus = signal_bus();
    const auto add = [this](engine::Connection connection) { connections_.push_back(std::move(connection)); };
    add(display_.screen_size_changed.connect(
        [this](IdRefs::SCREEN_ORIENTATIONS o) { apply_responsiveness(o); }));
    // Button i opens the menu in row i of kConstructionMenuButtons, so both must keep the same
    // order. The menu is copied into the handler because i changes as the loop goes on.
    for (std::size_t i = 0; i < menu_buttons_.size(); ++i) {
        const IdRefs::CONSTRUCTION_MENUS menu = kConstructionMenuButtons[i].menu;
        add(menu_buttons_[i].button_tapped.connect([this, menu] { on_open_construction_menu(menu); }));
    }
    add(bus.show_ui.connect([this] { show_ui(); }));
    add(bus.tool_selected.connect(
        [this](TOOLS tool, const std::optional<ToolData>& payload) { on_tool_selected(tool, payload); }));
    add(bus.tool_finalized.connect([this] { on_deselect_tool(); }));
    add(bus.building_placed.connect([this] { regions_.set_shown(R::BUILDING_BUTTONS_CONTAINER, true); }));
    // on_build_pressed() raises this same signal, so pressing build also lets go of the tool
    // through this connection.
    add(bus.building_built.connect([this] { on_deselect_tool(); }));
    // Brings back the container that on_open_construction_menu() hid before it asked for the menu.
    add(bus.construction_menu_closed.connect([this] { regions_.set_shown(R::MAIN_TOOL_CONTAINER, true); }));
    add(bus.toggle_construction.connect([this](bool on) { on_build_mode_button_toggled(on); }));
    add(bus.animal_placed.connect([this](int id) { on_animal_placed(id); }));
    add(bus.money_changed.connect([this](double amount) { on_money_changed(amount); }));
    add(bus.speech_started.connect([this] { on_hide_UI(); }));
    // Raised by the popup manager once a detail screen or a box has actually opened: a refused or
    // unknown request opens nothing and leaves this screen as it was.
    add(bus.ui_visibility.connect([this](bool shown) {
        if (!shown) on_hide_UI();
    }));
    add(bus.speech_ended.connect([this] { show_ui(); }));
    add(bus.popup_closed.connect([this] { show_ui(); }));
    add(bus.quest_all_objectives_completed.connect([this] { toggle_quest_icon(); }));
    add(bus.quest_finalized.connect([this] { toggle_quest_icon(); }));
    add(bus.highlight_started.connect([this] { on_highlight(true); }));
    add(bus.highlight_ended.connect([this] { on_highlight(false); }));
    add(bus.area_size_label.connect([this](engine::Vec2 area) { update_area_size_label(area); }));
    add(animal_storage_manager().stored_animals_updated.connect([this] { update_animal_carousel(); }));
    add(score_manager().star_score_updated.connect([this](double score) { on_star_score_update(score); }));
    add(zoo_manager().peep_count_updated.connect(
        [this](int count) { peep_count_text_ = std::to_string(count); }));
    add(time_manager().on_pass_month.connect([this] { update_date_texts(); }));
    add(translator().locale_changed.connect([this] { update_date_texts(); }));
}

// The signals connected earlier report later changes only, so the starting date, money,
// orientation and quest state are read here. Build mode is switched off before show_ui(), because
// show_ui() returns early on a busy screen and the regions then stay as the first step left them.
void InGameScreen::finish_creation() {
    update_date_texts();
    on_money_changed(finance_manager().current_money());
    apply_responsiveness(display_.current_orientation());
    toggle_quest_icon();
    on_build_mode_button_toggled(false);
    show_ui();
}

// Layouts and modes

void InGameScreen::show_ui() {
    // While the screen is busy, a closing popup or an ending speech changes nothing here, not even
    // visible_.
    if (game_manager().is_screen_busy) return;
    visible_ = true;
    game_manager().free_cam_mode = false;
    regions_.hide({R::CONSTRUCT_UI, R::MAIN_TOOL_CONTAINER, R::BULLDOZER_TOOLS_CONTAINER,
                   R::ANIMAL_MODE_MARGIN, R::TOOL_LABEL_CONTAINER, R::SPEECH_SCREEN, R::CANCEL_AREA,
                   R::AREA_LABEL});
    regions_.show({R::BOTTOM_MARGIN, R::MAIN_MARGIN, R::MAIN_MARGIN_AUX, R::CONTEXTUAL_TOOLS_CONTAINER,
                   R::ANIMAL_MODE_BUTTON_CONTAINER, R::TOP_RIGHT});
    signal_bus().tool_deselected.emit();
    toggle_quest_icon();
}

// Both directions set the regions, the button state and the tile map's grid together, so other
// handlers call this to get back to a known layout. Switching off also serves when build mode was
// not on, for example on the way out of animal mode.
void InGameScreen::on_build_mode_button_toggled(bool on) {
    if (on) {
        audio_manager().ui_clicked();
        build_mode_button_pressed_ = true;
        // This has to come before the region changes. It selects the stored tool again, and
        // on_tool_selected() may then hide MAIN_MARGIN and show CONSTRUCT_UI, which the next lines
        // put right.
        toggle_free_camera(false);
        regions_.show({R::MAIN_MARGIN, R::MAIN_TOOL_CONTAINER, R::INFO_BORDER, R::GRID_LAYER});
        regions_.hide({R::ANIMAL_MODE_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER, R::CONSTRUCT_UI,
                       R::TOOL_LABEL_CONTAINER});
        tile_map_ref().layers().grid.visible = true;
        return;
    }
    audio_manager().ui_closed();
    build_mode_button_pressed_ = false;
    regions_.show({R::MAIN_MARGIN});
    regions_.hide({R::MAIN_TOOL_CONTAINER, R::INFO_BORDER, R::GRID_LAYER, R::TOOL_LABEL_CONTAINER,
                   R::ANIMAL_MODE_MARGIN});
    regions_.show({R::BOTTOM_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER});
    regions_.hide({R::CONSTRUCT_UI});
    tile_map_ref().layers().grid.visible = false;
    signal_bus().tool_deselected.emit();
}

// Leaving build mode first resets the regions and the grid; visible_ then hides the screen as a
// whole. The regions below are thus already in their normal state when the screen is shown again.
void InGameScreen::on_hide_UI() {
    on_build_mode_button_toggled(false);
    visible_ = false;
}

// Whether MAIN_MARGIN is shown serves as the switch's state, so there is no separate flag to keep
// in step. The way back restores only the two margins; CONSTRUCT_UI and ANIMAL_MODE_MARGIN stay
// hidden.
void InGameScreen::on_cam_pressed() {
    if (regions_.is_shown(R::MAIN_MARGIN)) {
        game_manager().free_cam_mode = true;
        regions_.hide({R::MAIN_MARGIN, R::BOTTOM_MARGIN, R::CONSTRUCT_UI, R::ANIMAL_MODE_MARGIN});
        return;
    }
    game_manager().free_cam_mode = false;
    regions_.show({R::MAIN_MARGIN, R::BOTTOM_MARGIN});
}

// Only enters animal mode, whatever is shown now; on_close_animal_mode_pressed() is the way out.
// The info container starts hidden until a card is chosen, and the carousel is refilled from
// storage.
void InGameScreen::toggle_animal_mode() {
    audio_manager().ui_clicked();
    regions_.hide({R::CONSTRUCT_UI, R::BOTTOM_MARGIN, R::MAIN_MARGIN});
    regions_.show({R::ANIMAL_MODE_MARGIN});
    regions_.hide({R::SELECTED_ANIMAL_INFO_CONTAINER});
    update_animal_carousel();
}

void InGameScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    // Any orientation other than PORTRAIT gets the landscape values.
    const bool portrait = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    animal_mode_button_expands_ = portrait;
    cancel_area_.set_min_height(portrait ? CancelArea::kPortraitMinHeight : CancelArea::kLandscapeMinHeight);
}

// Tools

void InGameScreen::on_open_construction_menu(IdRefs::CONSTRUCTION_MENUS menu) {
    regions_.hide({R::MAIN_TOOL_CONTAINER});
    signal_bus().open_construction_menu.emit(menu);
}

// Hears every tool choice on the bus, including those this screen raises itself. NONE only clears
// the label and the cancel area, while the other tools, except ANIMAL, open the construction
// layout.
void InGameScreen::on_tool_selected(TOOLS tool, const std::optional<ToolData>& payload) {
    regions_.hide({R::CANCEL_AREA});
    audio_manager().ui_swap();
    if (tool == TOOLS::NONE) {
        regions_.hide({R::TOOL_LABEL_CONTAINER});
        return;
    }
    // Animals are placed from the animal panel, so its regions must stay as they are. The early
    // return also keeps ANIMAL from replacing the stored tool.
    if (tool == TOOLS::ANIMAL) return;
    regions_.hide({R::MAIN_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER});
    regions_.show({R::CONSTRUCT_UI, R::TOOL_LABEL_CONTAINER});
    show_tool_panel_entry(tool);
    // A bulldozing tool is not stored here, so the tool used before it can be selected again when
    // the contextual bulldozer is let go.
    if (!is_bulldozing_tool(tool)) remember_tool(tool, payload);
}

// Applies only what the tool's row names: an empty label key, an UNCHANGED part or an absent
// bulldozer tool leaves the earlier setting in place. A tool without a row changes nothing.
void InGameScreen::show_tool_panel_entry(TOOLS tool) {
    const ToolPanelEntry* entry = find_tool_panel_entry(tool);
    if (!entry) return;
    if (!entry->label_key.empty()) tool_label_key_ = entry->label_key;
    if (entry->contextual_bulldozer != PanelChange::UNCHANGED)
        regions_.set_shown(R::CONTEXTUAL_BULLDOZER, entry->contextual_bulldozer == PanelChange::SHOWN);
    if (entry->contextual_bulldozer_tool) contextual_bulldozer_tool_ = *entry->contextual_bulldozer_tool;
    if (entry->building_buttons != PanelChange::UNCHANGED)
        regions_.set_shown(R::BUILDING_BUTTONS_CONTAINER, entry->building_buttons == PanelChange::SHOWN);
    if (entry->shows_whole_screen) visible_ = true;
}

// Ends the current tool and goes back to build mode, except after the station tool. The stored
// tool is needed until the end, because it decides which way is taken, so forget_tool() comes
// last.
void InGameScreen::on_deselect_tool() {
    regions_.hide({R::CONSTRUCT_UI, R::BUILDING_BUTTONS_CONTAINER, R::BULLDOZER_TOOLS_CONTAINER,
                   R::TOOL_LABEL_CONTAINER, R::CANCEL_AREA});
    contextual_bulldozer_pressed_ = false;
    pressed_bulldozer_.reset();
    if (stored_tool_ != TOOLS::SELECT_STATION) {
        on_build_mode_button_toggled(true);
    } else {
        // The station tool hid the main buttons; without build mode nothing else brings them back.
        regions_.show({R::MAIN_MARGIN, R::BOTTOM_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER});
    }
    // Raised after the branch above because build mode selects the stored tool once more through
    // toggle_free_camera(); an earlier signal would be undone by that.
    signal_bus().tool_deselected.emit();
    forget_tool();
}

// The tool is let go before the signal is raised, so its listeners find this screen already back
// in its layout without a tool.
void InGameScreen::on_go_back() {
    on_deselect_tool();
    signal_bus().popup_goback.emit();
}

// Opens the choice of bulldozers without selecting one. The label asks for a choice, and no
// bulldozer is marked as pressed until on_bulldozer_tool_selected() runs.
void InGameScreen::on_bulldozer_tool() {
    regions_.hide({R::MAIN_TOOL_CONTAINER, R::MAIN_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER});
    regions_.show({R::CONSTRUCT_UI, R::BULLDOZER_TOOLS_CONTAINER});
    regions_.hide({R::CONTEXTUAL_BULLDOZER, R::FREE_CAMERA});
    regions_.show({R::TOOL_LABEL_CONTAINER});
    regions_.hide({R::BUILDING_BUTTONS_CONTAINER});
    tool_label_key_ = "UI_TOOLLABEL_SELECT_BULLDOZING_TOOL";
    pressed_bulldozer_.reset();
}

void InGameScreen::on_bulldozer_tool_selected(TOOLS tool) {
    regions_.hide({R::CONTEXTUAL_BULLDOZER, R::FREE_CAMERA, R::BUILD});
    // Pressing the bulldozer that is already stored switches it off, so the same button works as a
    // toggle.
    if (stored_tool_ == tool) {
        signal_bus().tool_deselected.emit();
        forget_tool();
        pressed_bulldozer_.reset();
        return;
    }
    forget_tool();
    // Stored by hand, since on_tool_selected() skips bulldozing tools. Without this, a second
    // press would not be recognised as the same tool.
    stored_tool_ = tool;
    pressed_bulldozer_ = tool;
    signal_bus().tool_selected.emit(tool, ToolData{});
}

// While on, the bulldozer that belongs to the current tool is selected; switching off selects the
// stored tool with its data again.
void InGameScreen::on_contextual_bulldozer(bool on) {
    contextual_bulldozer_pressed_ = on;
    if (on) {
        signal_bus().tool_selected.emit(contextual_bulldozer_tool_, ToolData{});
    } else {
        select_stored_tool();
    }
}

// FREE_CAMERA and BUILD take each other's place, so the player sees only the button for the other
// mode. Turning the camera off also selects the stored tool again, which runs on_tool_selected()
// before this returns to its caller.
void InGameScreen::toggle_free_camera(bool on) {
    contextual_bulldozer_pressed_ = false;
    signal_bus().toggle_free_camera.emit(on);
    if (on) {
        regions_.hide({R::FREE_CAMERA});
        regions_.show({R::BUILD});
        regions_.hide({R::CONTEXTUAL_BULLDOZER});
        return;
    }
    regions_.show({R::FREE_CAMERA});
    regions_.hide({R::BUILD});
    regions_.show({R::CONTEXTUAL_BULLDOZER});
    select_stored_tool();
}

void InGameScreen::on_rotate_pressed() { signal_bus().rotate_building.emit(); }

void InGameScreen::on_build_pressed() {
    if (build_button_enabled_) signal_bus().building_built.emit();
}

// During a highlight the tool buttons make way for the cancel area, and its end reverses that.
void InGameScreen::on_highlight(bool started) {
    if (started) {
        regions_.hide({R::CONTEXTUAL_TOOLS, R::BUILDING_BUTTONS_CONTAINER, R::CONTEXTUAL_TOOLS_CONTAINER});
        regions_.show({R::CANCEL_AREA});
        return;
    }
    regions_.show({R::CONTEXTUAL_TOOLS});
    // The building buttons come back only for BUILDING, SHELTER and DECORATION. Other tools have
    // no use for them, and showing them without this check would add them after each highlight.
    if (shows_building_buttons(stored_tool_)) regions_.show({R::BUILDING_BUTTONS_CONTAINER});
    regions_.show({R::CONTEXTUAL_TOOLS_CONTAINER});
    regions_.hide({R::CANCEL_AREA, R::AREA_LABEL});
}

void InGameScreen::on_cancel_entered(bool entered) {
    signal_bus().cancel_placement_entered.emit(entered);
    cancel_area_.set_pointer_inside(entered);
}

// Shows the label on each update, so an area of {4.0, 3.0} reads "4 x 3". The label is hidden
// again when the highlight ends.
void InGameScreen::update_area_size_label(engine::Vec2 area) {
    regions_.show({R::AREA_LABEL});
    area_label_ = whole_number_text(area.x) + " x " + whole_number_text(area.y);
}

// The remembered tool keeps the record it was chosen with, so that choosing it again later (after
// the input controller has dropped it) brings it back whole. An empty payload for the same tool
// keeps the record.
void InGameScreen::remember_tool(TOOLS tool, const std::optional<ToolData>& payload) {
    // With BUILDING stored together with a record, choosing BUILDING with an empty payload keeps
    // that record, while a payload with content replaces it.
    const bool keeps_record = tool == stored_tool_ && (!payload || payload->empty());
    // A different tool never inherits the old record: without a payload it starts with an empty
    // ToolData.
    if (!keeps_record) stored_tool_data_ = payload.value_or(ToolData{});
    stored_tool_ = tool;
}

// Tool and data are cleared together, so a record cannot be left behind for a tool that is chosen
// later.
void InGameScreen::forget_tool() {
    stored_tool_ = TOOLS::NONE;
    stored_tool_data_ = ToolData{};
}

// With nothing stored this raises NONE, which on_tool_selected() answers by hiding the tool label.
void InGameScreen::select_stored_tool() const {
    signal_bus().tool_selected.emit(stored_tool_, stored_tool_data_);
}

// Boxes and the animal panel

void InGameScreen::on_box_button_pressed(IdRefs::UI_BOXES box) { signal_bus().open_box.emit(box); }

// Switching build mode off hides ANIMAL_MODE_MARGIN and shows the main and bottom margins that
// animal mode had hidden.
void InGameScreen::on_close_animal_mode_pressed() { on_build_mode_button_toggled(false); }

void InGameScreen::update_animal_carousel() { rebuild_carousel_without(std::nullopt); }

// Builds all cards anew from storage, in the storage's order, leaving out one animal if an id is
// given.
void InGameScreen::rebuild_carousel_without(std::optional<int> placed_animal_id) {
    std::vector<CarouselCard> cards;
    for (const auto& [species, animals] : animal_storage_manager().stored_animals()) {
        for (const auto& animal : animals) {
            // An empty optional equals no id, so update_animal_carousel() skips nobody. With an
            // id, the placed animal is left out even if storage still lists it at this moment.
            if (animal->id == placed_animal_id) continue;
            const animal_resource* record = content_manager().animals.find(animal->species_id);
            // An animal whose species has no record still gets a card, with an empty species name.
            cards.push_back({animal->id, animal->species_id, animal->animal_name, animal->animal_gender,
                             record ? carousel_species_name(tr(record->tr_name)) : std::string()});
        }
    }
    carousel_.set_cards(std::move(cards));
}

void InGameScreen::on_carousel_card_touched(std::size_t index) {
    const CarouselCard card = carousel_.cards().at(index);
    const StoredAnimal* animal = find_stored_animal(card.animal_id);
    // The card may be older than the storage's contents; if the animal has gone, the touch selects
    // neither tool nor card.
    if (!animal) return;
    signal_bus().tool_selected.emit(TOOLS::ANIMAL, ToolData{.stored_animal_id = animal->id});
    on_animal_carousel_element_selected(index);
}

// Marks a card and remembers its species for the info popup. If the species has no record, the
// earlier selection stays.
void InGameScreen::on_animal_carousel_element_selected(std::size_t index) {
    const animal_resource* species = content_manager().animals.find(carousel_.cards().at(index).species_id);
    if (!species) return;
    regions_.show({R::SELECTED_ANIMAL_INFO_CONTAINER});
    selected_animal_res_ = species;
    carousel_.select(index);
}

// Works from the species remembered at the last card selection and opens nothing before there has
// been one.
void InGameScreen::on_open_animal_info_pressed() {
    if (!selected_animal_res_) return;
    PopupData data;
    data.resource = selected_animal_res_;
    signal_bus().open_popup_with_data.emit("AnimalInfo", data);
}

// Ends the placing of one animal but stays in animal mode, so the next card can be chosen right
// away.
void InGameScreen::on_animal_placed(int animal_id) {
    signal_bus().tool_deselected.emit();
    regions_.hide({R::SELECTED_ANIMAL_INFO_CONTAINER});
    rebuild_carousel_without(animal_id);
}

// Displays

void InGameScreen::on_money_changed(double amount) {
    // The sandbox flag is read on each money change, and finish_creation() calls this once, so the
    // container is right before any money moves.
    regions_.set_shown(R::MONEY_CONTAINER, !zoo_manager().is_sandbox);
    money_text_ = whole_money_text(amount);
}

// The month is kept as a key, "MONTH_3" for month 3, while the year is already translated text, so
// a locale change has to run this again.
void InGameScreen::update_date_texts() {
    const TimeManager& time = time_manager();
    date_month_key_ = "MONTH_" + std::to_string(time.current_month);
    date_year_text_ = tr("YEAR") + " " + std::to_string(time.current_year);
}

void InGameScreen::on_star_score_update(double star_score) { stars_ = star_pictures(star_score); }

// Does not flip the icon but sets it from the active quest, so repeated calls do no harm. Without
// an active quest it is hidden.
void InGameScreen::toggle_quest_icon() {
    const Quest* quest = quest_manager().active_quest();
    regions_.set_shown(R::QUEST_WARNING, quest && quest->is_quest_complete);
}

}  // namespace zoo

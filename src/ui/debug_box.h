#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/id_refs.h"
#include "services/fast_forward_hold.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class animal_resource;

// The debug box's tabs, in the order of their buttons; one is shown at a time.
enum class DEBUG_TABS { ANIMALS, ACTIONS, MONITORS, SHADER, SAVE };

// A tab: its button's name, its container's name and the translation key of its caption.
struct DebugTab {
    DEBUG_TABS tab;
    std::string_view button;
    std::string_view container;
    std::string_view caption;
};

class DebugBox;

// A button of a tab. `press` runs when it is pressed; a control with a `release` acts while it is held
// and `release` ends that. A control without a `press` is shown disabled.
struct DebugControl {
    std::string_view name;
    std::string_view caption;  // translation key; the debug button shows its own text
    DEBUG_TABS tab;
    void (*press)(DebugBox&) = nullptr;
    void (*release)(DebugBox&) = nullptr;
};

// A slider of the shader tab and the post-processing parameter it was made for. The game draws no
// post-processing, so the sliders are shown and change nothing.
struct ShaderSlider {
    std::string_view name;
    std::string_view parameter;
};
inline constexpr ShaderSlider kShaderSliders[] = {{"R", "saturation_r"},    {"G", "saturation_g"},
                                                  {"B", "saturation_b"},    {"Quant", "color_quantization"},
                                                  {"Bright", "brightness"}, {"Contrast", "contrast"}};

// The developers' box: five tabs of cheats, unlocks, monitors and save tools, and in the animals tab a
// button for each species of the catalogue that puts a new animal of that species into storage.
class DebugBox : public PopupScreen {
  public:
    static constexpr double kAddedMoney = 1000.0;
    static constexpr int kExpeditionsEarned = 1;
    static constexpr std::string_view kDebugButton = "DebugButton";

    // A button of `AnimalList`: its species and its label, the species' translated name.
    struct SpeciesButton {
        const animal_resource* species;
        std::string label;
    };

    // The monitors tab shown, the debug button's text from the debug mode, the species buttons in
    // catalogue order.
    DebugBox();

    // The same layout in either orientation.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS) override {}

    static std::span<const DebugTab> tabs();
    // Every tab's controls, tab by tab in the order of the tabs.
    static std::span<const DebugControl> controls();

    // A tab button: hides every tab and shows this one.
    void show_tab(DEBUG_TABS tab) { shown_tab_ = tab; }
    DEBUG_TABS shown_tab() const { return shown_tab_; }

    // The control of this name pressed or let go, as its button does; an unknown name does nothing.
    void press(std::string_view control);
    void release(std::string_view control);
    // A control's caption: the debug button's text, or the translation of its key.
    std::string caption_of(const DebugControl& control) const;

    // `CloseMenu`: raises `popup_closed`.
    void on_close_pressed();
    // `DebugButton`: switches the debug mode; its text follows.
    void on_debug_pressed();
    const std::string& debug_button_text() const { return debug_button_text_; }
    // `DebugSpeedTime`: the game runs fast while it is held, and at normal speed once it is let go,
    // the window loses its focus or the box goes.
    FastForwardHold& speed_time() { return speed_time_; }
    // A species button: a new animal of the species, from no source, stored as a new animal.
    void on_species_pressed(const animal_resource& species);

    const std::vector<SpeciesButton>& animal_list() const { return animal_list_; }

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void show_debug_mode();

    DEBUG_TABS shown_tab_ = DEBUG_TABS::MONITORS;
    std::string debug_button_text_;
    FastForwardHold speed_time_;
    std::vector<SpeciesButton> animal_list_;
    WidgetRects widget_rects_;
};

}  // namespace zoo

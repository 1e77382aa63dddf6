#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animals/animal_screen_rules.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class Animal;

// The screen of one animal in the world: info (name field, sex, age, time in the zoo, origin, mate status,
// hunger), actions (store, go to, species sheet), habitat bars with the zookeeper's tip, health, and a debug
// tab in debug mode. Every value but the hunger is taken when it opens. It holds its animal by weak handle
// and closes itself on the first step after the animal has gone.
class AnimalScreen : public PopupScreen {
  public:
    enum class TABS { INFO, ACTIONS, UI_ANIMAL_HABITAT, HEALTH, Debug };
    static constexpr std::size_t kMaxNameCharacters = 32;

    explicit AnimalScreen(Animal& popup_data_element);

    // One column and the portrait size in PORTRAIT, two columns and the landscape size in LANDSCAPE.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;
    int grid_columns() const { return grid_columns_; }
    engine::Vec2 minimum_size() const { return minimum_size_; }

    // The animal while it is in the world.
    Animal* animal() const { return animal_.get(); }
    // Raises `popup_closed`, once, when the animal has gone: on every game step, and on every frame its
    // view draws (the game may be paused).
    void close_if_animal_gone();

    // Controls
    void on_tab_pressed(TABS tab) { shown_tab_ = tab; }
    void on_close_pressed();
    // Stores a living animal while there is room, then closes.
    void on_store_pressed();
    void on_go_to_pressed();
    void on_species_pressed();
    // Each change of the field renames the animal, cleaned: at most kMaxNameCharacters characters, no
    // control characters.
    void on_name_changed(std::string_view typed);
    void on_debug_pathfinding_pressed();
    void on_debug_die_pressed();
    void on_debug_hungry_pressed();
    void on_debug_tired_pressed();
    void on_debug_bored_pressed();
    void on_debug_poo_pressed();
    void on_debug_spawn_pressed();

    // What it shows
    TABS shown_tab() const { return shown_tab_; }
    bool debug_tab_visible() const { return debug_tab_visible_; }
    const std::string& name_field() const { return name_field_; }
    IdRefs::ANIMAL_GENDERS gender() const { return gender_; }
    const std::string& zoo_time_text() const { return zoo_time_text_; }
    const std::string& age_text() const { return age_text_; }
    std::string_view mate_status_key() const { return mate_status_key_; }
    const std::string& source_key() const { return source_key_; }
    // The live hunger, 0 to 100; none once the animal has gone.
    std::optional<double> hunger() const;

    bool can_store() const;
    std::string_view storage_label_key() const { return storage_label_key_; }

    const HabitatBars& habitat_bars() const { return habitat_bars_; }
    bool shelter_row_visible() const { return shelter_row_visible_; }
    bool water_row_visible() const { return water_row_visible_; }
    std::optional<std::string_view> zookeeper_tip() const { return zookeeper_tip_; }

    // The dead animal's cause of death key ("UI_ANIMAL_CAUSE_OF_DEATH_4"); none for a living one, whose
    // health report is then given.
    const std::optional<std::string>& cause_of_death_key() const { return cause_of_death_key_; }
    const HealthReport& health() const { return health_; }

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void close_once();

    engine::Handle<Animal> animal_;
    TABS shown_tab_ = TABS::INFO;
    int grid_columns_ = 1;
    engine::Vec2 minimum_size_;
    bool closing_ = false;

    bool store_enabled_ = false;
    std::string_view storage_label_key_;
    bool debug_tab_visible_ = false;
    std::string name_field_;
    IdRefs::ANIMAL_GENDERS gender_ = IdRefs::ANIMAL_GENDERS::FEMALE;
    std::string zoo_time_text_;
    std::string age_text_;
    std::string_view mate_status_key_;
    std::string source_key_;
    HabitatBars habitat_bars_;
    bool shelter_row_visible_ = false;
    bool water_row_visible_ = false;
    std::optional<std::string_view> zookeeper_tip_;
    std::optional<std::string> cause_of_death_key_;
    HealthReport health_;

    WidgetRects widget_rects_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

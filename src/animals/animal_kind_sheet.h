#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/id_refs.h"
#include "engine/color.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class animal_resource;

// The vegetation level's key for a species' minimum vegetation coverage: "MINIMAL" below 0.2, "LOW" below
// 0.35, "MEDIUM" below 0.65, "HIGH" from there.
std::string_view vegetation_level_key(double minimum_vegetation_coverage);

// "33% Grass" for a share of 33.9 of the terrain: the share truncated and the terrain's translated name.
std::string terrain_line(IdRefs::TERRAIN_TYPES terrain, double share);

// The sheet of one species: what its enclosure must offer and facts about the animal. Every text is
// translated when it opens; it changes nothing in the game.
class SpeciesSheet : public PopupScreen {
  public:
    enum class TABS { ENCLOSURE_REQUIREMENTS, ANIMAL_INFO };

    // Lays itself out for the display's current orientation.
    explicit SpeciesSheet(const animal_resource& animal_res);

    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;
    engine::Vec2 minimum_size() const { return minimum_size_; }

    const animal_resource& animal_res() const { return *animal_res_; }

    void on_tab_pressed(TABS tab) { shown_tab_ = tab; }
    void on_close_pressed();
    void on_go_back_pressed();

    TABS shown_tab() const { return shown_tab_; }
    const std::string& name() const { return name_; }
    const std::vector<std::string>& terrain_labels() const { return terrain_labels_; }
    bool needs_water_visible() const { return needs_water_visible_; }
    const std::string& biome() const { return biome_; }
    const std::string& enclosure_size() const { return enclosure_size_; }
    const std::string& herd_size() const { return herd_size_; }
    const std::string& vegetation_density() const { return vegetation_density_; }
    const std::string& rarity() const { return rarity_; }
    engine::Color rarity_color() const { return rarity_color_; }
    const std::string& favorite_tree() const { return favorite_tree_; }
    const std::string& fence_level() const { return fence_level_; }
    const std::string& shelter_level() const { return shelter_level_; }
    const std::string& feed_type() const { return feed_type_; }
    const std::string& lifetime() const { return lifetime_; }
    const std::string& pregnancy() const { return pregnancy_; }
    const std::string& adulthood() const { return adulthood_; }
    const std::string& rating() const { return rating_; }
    const std::string& curiosity() const { return curiosity_; }

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    const animal_resource* animal_res_;
    TABS shown_tab_ = TABS::ENCLOSURE_REQUIREMENTS;
    engine::Vec2 minimum_size_;

    std::string name_;
    std::vector<std::string> terrain_labels_;
    bool needs_water_visible_ = false;
    std::string biome_;
    std::string enclosure_size_;
    std::string herd_size_;
    std::string vegetation_density_;
    std::string rarity_;
    engine::Color rarity_color_;
    std::string favorite_tree_;
    std::string fence_level_;
    std::string shelter_level_;
    std::string feed_type_;
    std::string lifetime_;
    std::string pregnancy_;
    std::string adulthood_;
    std::string rating_;
    std::string curiosity_;

    WidgetRects widget_rects_;
};

}  // namespace zoo

#pragma once

#include <vector>

#include "animals/animal_sort.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class Animal;
class DisplayManager;
class StoredAnimal;
class animal_resource;

// One species' rows in a list of the storage box, folded until opened.
template <typename Row>
struct SpeciesGroup {
    const animal_resource* species = nullptr;
    std::vector<Row> rows;
    bool folded = true;
    ANIMAL_SORTS sort = ANIMAL_SORTS::NONE;
};

// The storage box: the zoo's animals by species, each to store or go to, and the stored animals by
// species, each to place or set free. Zoo rows hold weak handles and close when their animal goes; the
// storage tab follows every change of the storage, keeping its groups' folds and sorts, and both counts
// are read as they are now.
class AnimalStorageBox : public PopupScreen {
  public:
    enum class TABS { ZOO_ANIMALS, STORAGE };
    using ZooGroup = SpeciesGroup<engine::Handle<Animal>>;
    using StoredGroup = SpeciesGroup<const StoredAnimal*>;

    explicit AnimalStorageBox(const DisplayManager& display);

    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;

    // `CloseMenu`: raises `popup_closed`.
    void on_close_pressed() const;
    // `ZooAnimalsButton`, `StorageButton`.
    void show_tab(TABS tab) { shown_tab_ = tab; }
    // A species group's header: folds or unfolds it.
    void toggle_zoo_group(std::size_t group);
    void toggle_stored_group(std::size_t group);
    // A group's sort buttons.
    void sort_zoo_group(std::size_t group, ANIMAL_SORTS sort);
    void sort_stored_group(std::size_t group, ANIMAL_SORTS sort);
    // `SpeciesInfo`: the species sheet.
    static void on_species_info_pressed(const animal_resource& species);

    // A zoo row's store button: a living animal leaves its row and goes to storage, whatever its count.
    void on_store_animal_pressed(Animal& animal);
    // A zoo row's go-to button: the camera pans to the animal; the box stays.
    static void on_go_to_pressed(const Animal& animal);
    // A stored row's place button: the box closes, then the ANIMAL tool takes the record (closing shows
    // the in-game screen's default layout, which drops any tool).
    static void on_place_animal_pressed(const StoredAnimal& animal);
    // A stored row's release or send-away button.
    static void on_release_animal_pressed(const StoredAnimal& animal);
    // `ReleaseAllAnimalsButton`.
    static void on_release_all_pressed();

    TABS shown_tab() const { return shown_tab_; }
    // The zoo tab's groups, rows of animals that have gone dropped first.
    const std::vector<ZooGroup>& zoo_groups();
    const std::vector<StoredGroup>& stored_groups() const { return stored_groups_; }
    // `SpeciesCount` and `AnimalCount` of the zoo tab.
    static int species_count();
    static int animal_count();
    // `StorageCount`: "count/maximum", which may pass the maximum.
    static std::string storage_count_text();
    engine::Vec2 minimum_size() const { return minimum_size_; }

    // Where the view drew each part in the last frame.
    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void build_zoo_tab();
    void build_storage_tab();

    const DisplayManager& display_;
    TABS shown_tab_ = TABS::ZOO_ANIMALS;
    std::vector<ZooGroup> zoo_groups_;
    std::vector<StoredGroup> stored_groups_;
    engine::Vec2 minimum_size_;
    WidgetRects widget_rects_;
    engine::Connection storage_updated_;
};

}  // namespace zoo

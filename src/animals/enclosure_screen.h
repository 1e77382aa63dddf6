#pragma once

#include <optional>
#include <string>
#include <vector>

#include "animals/animal_sort.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class Animal;
class DisplayManager;
class Enclosure;

// One enclosure's screen: its name, whether a zookeeper is on the way, its animals with their
// happiness, and a row per animal to store it or go to it. Rows hold weak handles: a row whose animal
// has gone closes. The count follows the enclosure's list.
class EnclosureScreen : public PopupScreen {
  public:
    static constexpr const char* kZookeeperVisitKey = "UI_ENCLOSURE_ZOOKEEPER_VISIT";

    EnclosureScreen(const DisplayManager& display, Enclosure& enclosure);

    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;

    // `CloseButton`: raises `popup_closed`.
    void on_close_pressed() const;
    // `RequestZookeeper`: the enclosure joins the zookeepers' work queue.
    void on_request_zookeeper_pressed() const;
    // `SortAge`, `SortGender`, `SortOrigin`: the rows in that order, kept through rebuilds.
    void sort_entries_by(ANIMAL_SORTS sort);
    // `GoToAnimalButton`: the screen closes, the camera pans to the animal and its screen opens.
    void on_go_to_animal_pressed(Animal& animal) const;
    // `StoreAnimalButton`: a living animal goes to storage, and the rows are built again.
    void on_store_animal_pressed(Animal& animal);
    // Once its enclosure has gone, the screen closes (raising `popup_closed` once); true when it has.
    bool close_if_gone();
    // Whether the row's store button works: not for the dead, nor with the storage full.
    static bool can_store(const Animal& animal);

    // The enclosure shown, null once it has gone.
    Enclosure* enclosure() const;
    const std::string& enclosure_name() const { return enclosure_name_; }
    // The translated visit line, empty when no zookeeper is assigned (taken at opening).
    const std::string& zookeeper_visit() const { return zookeeper_visit_; }
    // The animals in the enclosure now, the dead waiting for a zookeeper included.
    int animal_count() const;
    // The first animal's habitat happiness at opening, none for an empty enclosure.
    const std::optional<double>& happiness() const { return happiness_; }
    // The rows' animals in order; rows of animals that have gone are dropped first.
    const std::vector<engine::Handle<Animal>>& rows();
    ANIMAL_SORTS sort() const { return sort_; }
    engine::Vec2 minimum_size() const { return minimum_size_; }

    // Where the view drew each part in the last frame.
    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void generate_animal_list();
    void drop_gone_rows();

    const DisplayManager& display_;
    engine::Handle<Enclosure> enclosure_;
    std::string enclosure_name_;
    std::string zookeeper_visit_;
    std::optional<double> happiness_;
    std::vector<engine::Handle<Animal>> rows_;
    ANIMAL_SORTS sort_ = ANIMAL_SORTS::NONE;
    bool closed_ = false;
    engine::Vec2 minimum_size_;
    WidgetRects widget_rects_;
};

}  // namespace zoo

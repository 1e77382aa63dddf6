#pragma once

#include <functional>
#include <string>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class Building;
class ConfirmationHost;
class DisplayManager;
class Shelter;

// The plain screen of a building that sells nothing, or of a shelter: its name, its monthly
// maintenance when it has one (a shelter shows none), close, and demolition once confirmed. It holds the
// building by weak handle and closes once it has gone.
class BuildingScreen : public PopupScreen {
  public:
    BuildingScreen(const DisplayManager& display, ConfirmationHost& confirmations,
                   Building& popup_data_element);
    BuildingScreen(const DisplayManager& display, ConfirmationHost& confirmations,
                   Shelter& popup_data_element);

    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;
    engine::Vec2 minimum_size() const { return minimum_size_; }
    bool portrait() const { return portrait_; }

    // The building or shelter while it stands.
    engine::Object* popup_data_element() const { return element_.get(); }
    // Once it has gone the screen closes (raising `popup_closed` once); true when it has.
    bool close_if_gone();

    const std::string& title() const { return title_; }
    // The translated maintenance line; empty (hidden) for a shelter and at a maintenance of 0.
    const std::string& maintenance_text() const { return maintenance_text_; }

    // Raises `popup_closed`.
    void on_close_pressed() const;
    // Asks whether to demolish it.
    void on_delete_pressed();

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    BuildingScreen(const DisplayManager& display, ConfirmationHost& confirmations, engine::Object& element,
                   std::function<void(engine::Object&)> demolish);

    const DisplayManager& display_;
    ConfirmationHost& confirmations_;
    engine::Handle<engine::Object> element_;
    std::function<void(engine::Object&)> demolish_;
    std::string title_;
    std::string maintenance_text_;
    bool closed_ = false;
    bool portrait_ = true;
    engine::Vec2 minimum_size_;
    WidgetRects widget_rects_;
};

}  // namespace zoo

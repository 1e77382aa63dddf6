#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/id_refs.h"
#include "core/popup_data.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "ui/popup_screen.h"
#include "ui/popup_templates.h"

namespace zoo {

class DisplayManager;

enum class POPUP_TYPES { BOX, POPUP, DATA_POPUP, CONSTRUCTION };

// What go-back reopens: the first screen opened since the last close.
struct PreviousPopupData {
    struct Box {
        IdRefs::UI_BOXES box;
    };
    struct Popup {
        engine::Handle<engine::Object> element;  // the object shown (for a fence, its enclosure)
    };
    struct DataPopup {
        std::string popup_type;
        PopupData data;
    };
    struct Construction {
        IdRefs::CONSTRUCTION_MENUS menu_type;
    };

    std::variant<Box, Popup, DataPopup, Construction> screen;

    POPUP_TYPES type() const { return static_cast<POPUP_TYPES>(screen.index()); }
};

// Opens the game's screens on the bus's requests, one at a time: the detail screen of a tapped world
// object (chosen by its class), the boxes, the data screens by name and the construction menus. A new
// request replaces the open screen, and one that opens nothing leaves it as it was; every request is dropped
// while the screen is busy (a speech or an expedition holds it). It remembers the first screen of a chain for
// go-back and passes orientation flips on to the open screen. The in-game screen hides on `ui_visibility`
// (false), which is raised only when a detail screen or a box has actually opened.
class PopupManager : public engine::Object {
  public:
    PopupManager(const DisplayManager& display, PopupTemplates templates);

    // The screens of later subsystems plug in here.
    PopupTemplates& templates() { return templates_; }

    PopupScreen* opened_popup() const { return opened_popup_.get(); }
    std::optional<POPUP_TYPES> opened_popup_type() const { return opened_popup_type_; }
    const std::optional<PreviousPopupData>& previous_popup_data() const { return previous_popup_data_; }

  private:
    void open_popup(engine::Object* element);
    void open_box(IdRefs::UI_BOXES box);
    void open_popup_with_data(const std::string& type, const PopupData& data);
    void open_construction_menu(IdRefs::CONSTRUCTION_MENUS menu);
    void close_popup();
    void restore_previous();
    void apply_size(IdRefs::SCREEN_ORIENTATIONS orientation) const;

    // The detail screen of `element`'s class and the object it shows, if a template matches.
    std::unique_ptr<PopupScreen> make_detail_popup(engine::Object& element, engine::Object*& shown) const;
    // The open screen goes at the end of the step, raising nothing.
    void destroy_opened_popup();
    void add(std::unique_ptr<PopupScreen> screen, POPUP_TYPES type);
    void remember(PreviousPopupData memory);

    const DisplayManager& display_;
    PopupTemplates templates_;
    std::unique_ptr<PopupScreen> opened_popup_;
    std::optional<POPUP_TYPES> opened_popup_type_;
    std::optional<PreviousPopupData> previous_popup_data_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo

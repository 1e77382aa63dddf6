#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/enum_map.h"
#include "core/id_refs.h"
#include "core/popup_data.h"
#include "engine/object.h"
#include "ui/popup_screen.h"

namespace zoo {

// The detail screens, in the order in which the class of a tapped object is tested.
enum class DETAIL_POPUPS { ANIMAL, PEEP_GROUP, SHELTER, ENCLOSURE, STAFF, SHOP, BUILDING, STAFF_STATION };
inline constexpr std::size_t kDetailPopupCount = static_cast<std::size_t>(DETAIL_POPUPS::STAFF_STATION) + 1;

// The data screens' names.
namespace data_popup {
inline constexpr std::string_view kAnimalInfo = "AnimalInfo";
inline constexpr std::string_view kExpeditionResults = "ExpeditionResults";
inline constexpr std::string_view kAdvancement = "Advancement";
}  // namespace data_popup

// The detail screen of one class of world object.
struct DetailPopupTemplate {
    // The object that the screen shows when `element` is of this class (a fence gives its enclosure),
    // else null.
    std::function<engine::Object*(engine::Object& element)> shown_element;
    // Makes the screen, its `popup_data_element` (and a shop's `building_id`) set from `shown`.
    std::function<std::unique_ptr<PopupScreen>(engine::Object& shown)> make;
};

// The screens the popup manager can make: the subsystems that own them plug them in here. A request
// for a screen without a template opens nothing.
struct PopupTemplates {
    std::array<DetailPopupTemplate, kDetailPopupCount> detail_popups;
    EnumMap<IdRefs::UI_BOXES, std::function<std::unique_ptr<PopupScreen>()>> boxes;
    // By name; each sets its field from the data and lays itself out for the current orientation.
    std::map<std::string, std::function<std::unique_ptr<PopupScreen>(const PopupData&)>, std::less<>>
        data_popups;
    // Makes the construction menu with its `menu_type` set.
    std::function<std::unique_ptr<PopupScreen>(IdRefs::CONSTRUCTION_MENUS)> construction_menu;

    DetailPopupTemplate& detail_popup(DETAIL_POPUPS popup) {
        return detail_popups[static_cast<std::size_t>(popup)];
    }
};

// The template of a class `T` whose objects show themselves: `make(T&)` makes the screen.
template <typename T, typename Make>
DetailPopupTemplate detail_popup_of(Make make) {
    return {[](engine::Object& element) -> engine::Object* { return dynamic_cast<T*>(&element); },
            [make = std::move(make)](engine::Object& shown) { return make(dynamic_cast<T&>(shown)); }};
}

}  // namespace zoo

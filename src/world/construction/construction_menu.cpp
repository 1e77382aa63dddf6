/*
 * Runs a construction menu, from the tables that say what it lists to the tool that is sent out.
 * The constructor picks the title and categories, and each category change rebuilds the cards from
 * the content and research managers. Touching a card selects it and fills the info lines;
 * confirming sends its tool and record over the signal bus and hides the menu. The selection is a
 * plain pointer to a card in the list, so list and selection must be reset together.
 */
#include "world/construction/construction_menu.h"

#include <array>

#include "audio/audio_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "services/display_manager.h"
#include "services/research_manager.h"

namespace zoo {

namespace {

using CATEGORIES = ConstructionMenu::CATEGORIES;
using IdRefs::CONSTRUCTION_MENUS;
using IdRefs::TOOLS;

constexpr double kMinimumShare = 0.75;  // of each side of the visible screen

// What each menu shows when it opens; its first category button is its first category.
struct MenuSetup {
    CONSTRUCTION_MENUS menu;
    std::string_view title_key;
    // Does not own the categories: it points into the constant arrays below, which last for the
    // whole run.
    std::span<const CATEGORIES> categories;
    bool enclosure_options;
};

constexpr std::array kEnclosureCategories{CATEGORIES::FENCE, CATEGORIES::SHELTER};
constexpr std::array kPathCategories{CATEGORIES::PATH, CATEGORIES::FIXTURE, CATEGORIES::DECORATION};
constexpr std::array kBuildingCategories{CATEGORIES::EATERY, CATEGORIES::RESTAURANT,
                                         CATEGORIES::ADMINISTRATION, CATEGORIES::SERVICE, CATEGORIES::SHOP};
constexpr std::array kSceneryCategories{CATEGORIES::TREE, CATEGORIES::VEGETATION, CATEGORIES::ROCK};
constexpr std::array kTerrainCategories{CATEGORIES::TERRAIN, CATEGORIES::TERRAIN_PAINT};

// LAKE has no categories; listed_records() gives that menu the unlocked lakes directly.
constexpr std::array<MenuSetup, 6> kMenus{{
    {CONSTRUCTION_MENUS::ENCLOSURE, "UI_CONST_MENUS_ENCLOSURE", kEnclosureCategories, true},
    {CONSTRUCTION_MENUS::PATH, "UI_CONST_MENUS_PATH", kPathCategories, false},
    {CONSTRUCTION_MENUS::BUILDING, "UI_CONST_MENUS_BUILDING", kBuildingCategories, false},
    {CONSTRUCTION_MENUS::SCENERY, "UI_CONST_MENUS_SCENERY", kSceneryCategories, false},
    {CONSTRUCTION_MENUS::TERRAIN, "UI_CONST_MENUS_TERRAIN", kTerrainCategories, false},
    {CONSTRUCTION_MENUS::LAKE, "UI_CONST_MENUS_LAKE", {}, false},
}};

// setup_of() uses the menu's value as an index, so a misplaced row stops the build instead of
// opening the wrong menu. SCENERY, in row 3, must have the value 3.
static_assert(
    [] {
        for (std::size_t i = 0; i < kMenus.size(); ++i) {
            if (static_cast<std::size_t>(kMenus[i].menu) != i) return false;
        }
        return true;
    }(),
    "the menus are listed in the order of CONSTRUCTION_MENUS");

// A value without a row makes at() throw instead of reading past the table.
const MenuSetup& setup_of(CONSTRUCTION_MENUS menu) { return kMenus.at(static_cast<std::size_t>(menu)); }

// Indexed by the value of CATEGORIES, so a change of order in that enum needs the same change
// here.
constexpr std::array<std::string_view, 15> kCategoryButtonNames{
    "PathButton",           "FixtureButton",    "DecorationButton", "FenceButton",   "ShelterButton",
    "TreeButton",           "VegetationButton", "RockButton",       "EateryButton",  "RestaurantButton",
    "AdministrationButton", "ServiceButton",    "ShopButton",       "TerrainButton", "TerrainPaintButton"};

using Records = std::vector<const ContentRecord*>;

// The unlocked ids in the order of unlocking, each shown by the catalogue's record.
template <typename Key, typename Record>
Records unlocked(const ResearchManager::UnlockMap<Key, Record>& unlocks,
                 const OrderedRecordMap<Key, Record>& catalogue) {
    Records records;
    for (const auto& [id, unlock] : unlocks) {
        // An id that the catalogue lacks is skipped, so the list holds no null. The pointers lead
        // into the catalogue, which keeps the records.
        if (const Record* record = catalogue.find(id)) records.push_back(record);
    }
    return records;
}

// Every record of the catalogue, in its order.
template <typename Key, typename Record>
Records every(const OrderedRecordMap<Key, Record>& catalogue) {
    Records records;
    // The loop must bind by reference: a copy would leave the list pointing at a local that is
    // gone.
    for (const Record& record : catalogue) records.push_back(&record);
    return records;
}

// Both terrain categories draw on one catalogue, split by `is_decoration`; research is not asked.
Records terrains(bool paint) {
    Records records;
    for (const terrain_resource& terrain : content_manager().terrains) {
        if (terrain.is_decoration == paint) records.push_back(&terrain);
    }
    return records;
}

Records records_of(CATEGORIES category) {
    const ContentManager& content = content_manager();
    const ResearchManager& research = research_manager();
    // Fences, shelters and terrains are listed in full, the other categories only as far as they
    // are unlocked. Without a default case, a compiler can warn about a category that has none.
    switch (category) {
        case CATEGORIES::PATH:
            return unlocked(research.unlocked_paths, content.paths);
        case CATEGORIES::FIXTURE:
            return unlocked(research.unlocked_fixtures, content.fixtures);
        case CATEGORIES::DECORATION:
            return unlocked(research.unlocked_decoration, content.decoration);
        case CATEGORIES::FENCE:
            return every(content.fences);
        case CATEGORIES::SHELTER:
            return every(content.shelters);
        case CATEGORIES::TREE:
            return unlocked(research.unlocked_trees, content.trees);
        case CATEGORIES::VEGETATION:
            return unlocked(research.unlocked_vegetation, content.vegetation);
        case CATEGORIES::ROCK:
            return unlocked(research.unlocked_rocks, content.rocks);
        case CATEGORIES::EATERY:
            return unlocked(research.unlocked_eateries, content.eateries);
        case CATEGORIES::RESTAURANT:
            return unlocked(research.unlocked_restaurants, content.restaurants);
        case CATEGORIES::ADMINISTRATION:
            return unlocked(research.unlocked_administration, content.administration);
        case CATEGORIES::SERVICE:
            return unlocked(research.unlocked_services, content.services);
        case CATEGORIES::SHOP:
            return unlocked(research.unlocked_shops, content.shops);
        case CATEGORIES::TERRAIN:
            return terrains(false);
        case CATEGORIES::TERRAIN_PAINT:
            return terrains(true);
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

std::string_view ConstructionMenu::category_button_name(CATEGORIES category) {
    return kCategoryButtonNames.at(static_cast<std::size_t>(category));
}

ConstructionMenu::ConstructionMenu(CONSTRUCTION_MENUS menu_type)
    : menu_type_(menu_type),
      screen_resized_(display_manager().screen_size_changed.connect(
          [this](IdRefs::SCREEN_ORIENTATIONS orientation) { apply_responsiveness(orientation); })) {
    const MenuSetup& setup = setup_of(menu_type_);
    title_ = tr(setup.title_key);
    category_buttons_ = setup.categories;
    // Must be set before add_elements(), which lists the current category. front() on an empty
    // span is undefined, so a menu without categories keeps no current one.
    if (!category_buttons_.empty()) current_category_ = category_buttons_.front();
    enclosure_options_shown_ = setup.enclosure_options;
    add_elements();
    // The signal reports only later changes, so the present orientation is applied here.
    apply_responsiveness(display_manager().current_orientation());
}

void ConstructionMenu::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    orientation_ = orientation;
    // A display of 1200 by 800 gives a minimum of 900 by 600.
    minimum_size_ = display_manager().size() * kMinimumShare;
}

void ConstructionMenu::change_category(CATEGORIES category) {
    // The info belongs to the selected card, and add_elements() drops that selection.
    info_shown_ = false;
    audio_manager().ui_swap();
    current_category_ = category;
    add_elements();
}

void ConstructionMenu::select_element(build_menu_element& card) {
    audio_manager().ui_swap();
    // Keeps the tint on one card: the former one loses it here, and the pressed one takes it once
    // this handler returns. Pressing the selected card again skips this step.
    if (selected_element_ && selected_element_ != &card) selected_element_->deselect();
    info_shown_ = true;
    selected_element_ = &card;
    element_name_ = card.name();
    // A card without a record gets empty lines, so those of the card before do not linger.
    info_lines_ = card.resource() ? construction_info_lines(*card.resource()) : InfoLines{};
}

void ConstructionMenu::on_confirm_button_pressed() {
    audio_manager().ui_clicked();
    // The click sounds even with nothing selected; the menu then stays open.
    if (!selected_element_) return;
    const ContentRecord* record = selected_element_->resource();
    const std::optional<TOOLS> tool = record ? construction_tool_for(*record) : std::nullopt;
    // Covers both a card without a record and a record that no tool builds. The menu stays open
    // and no signal is sent.
    if (!tool) {
        engine::log_line("ERROR - Something happened");
        return;
    }
    // The record goes along so that listeners know what to build; apply_tool() sends a tool
    // without one.
    signal_bus().tool_selected.emit(*tool, ToolData{.selected_res = record});
    set_visible(false);
}

void ConstructionMenu::apply_tool(TOOLS tool) {
    signal_bus().tool_selected.emit(tool, std::nullopt);
    // Only the feed toggle raises this second signal, after the tool is selected.
    if (tool == TOOLS::TOGGLE_FEED) signal_bus().highlight_feed_tyles.emit();
    set_visible(false);
}

void ConstructionMenu::on_popup_closed() {
    // Construction is switched off before the popup is reported closed.
    signal_bus().toggle_construction.emit(false);
    signal_bus().popup_closed.emit();
}

// The cards of the former list go at the end of the step, and the selection with them.
void ConstructionMenu::add_elements() {
    // Dropped before the cards, so that a card waiting to be freed no longer reaches this menu.
    card_connections_.clear();
    selected_element_ = nullptr;
    // Freeing a card at once would break a rebuild started from its own signal, since press()
    // still sets the tint after the handlers return.
    for (std::unique_ptr<build_menu_element>& card : element_list_) game_clock().defer_free(std::move(card));
    // Only emptied pointers are left by now; clearing them makes room for the new cards.
    element_list_.clear();
    for (const ContentRecord* record : listed_records()) create_element(record);
}

void ConstructionMenu::create_element(const ContentRecord* record) {
    auto card = std::make_unique<build_menu_element>(record);
    card_connections_.push_back(
        card->element_selected.connect([this](build_menu_element& selected) { select_element(selected); }));
    // Moving the pointer leaves the card itself in place, so the address in `selected_element_`
    // stays good while the list grows.
    element_list_.push_back(std::move(card));
}

std::vector<const ContentRecord*> ConstructionMenu::listed_records() const {
    // Answered first, because this menu has no current category and would otherwise list nothing.
    if (menu_type_ == CONSTRUCTION_MENUS::LAKE)
        return unlocked(research_manager().unlocked_lakes, content_manager().lakes);
    return current_category_ ? records_of(*current_category_) : Records{};
}

}  // namespace zoo

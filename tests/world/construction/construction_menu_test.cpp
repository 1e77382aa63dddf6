/*
 * Exercises ConstructionMenu without the screen or the popup manager: which cards a category
 * lists, what the info lines say and which tool a confirmation raises. The fixture listens on the
 * signal bus and turns the signals it hears into strings, so a case can compare a whole ordered
 * list of events. Cards come from the menu's own list where unlocking matters, and are made by
 * hand from a record where only the record's kind matters. Sound checks go through a null audio
 * device that the fixture advances itself.
 */
#include "world/construction/construction_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio_device.h"
#include "engine/log.h"
#include "support/game_fixture.h"
#include "world/construction/nth_record.h"

namespace zoo {
namespace {

using testing::nth;

using CATEGORIES = ConstructionMenu::CATEGORIES;
using IdRefs::CONSTRUCTION_MENUS;
using IdRefs::TOOLS;
using Strings = std::vector<std::string>;
using Records = std::vector<const ContentRecord*>;

// The menu's bus events in the order they were raised, and the records that came with its tools.
class ConstructionMenuTest : public testing::GameFixture {
  protected:
    // The text says "record" whenever data came with the tool, even if the pointer inside is null,
    // so the pointer itself has to be checked through selected_records. A tool raised without data
    // adds nothing to that list, which can therefore be shorter than the list of events.
    ConstructionMenuTest() {
        SignalBus& bus = signal_bus();
        add(bus.tool_selected.connect([this](TOOLS tool, const std::optional<ToolData>& data) {
            events.push_back("tool_selected(" + std::string(IdRefs::name_of(tool)) +
                             (data ? ", record)" : ")"));
            if (data) selected_records.push_back(data->selected_res);
        }));
        add(bus.highlight_feed_tyles.connect([this] { events.emplace_back("highlight_feed_tyles"); }));
        add(bus.toggle_construction.connect([this](bool on) {
            events.push_back(std::string("toggle_construction(") + (on ? "true" : "false") + ")");
        }));
        add(bus.popup_closed.connect([this] { events.emplace_back("popup_closed"); }));
    }

    // Keeps the order of the cards and the record pointers themselves, so a comparison tests
    // identity and order, not equal contents.
    static Records records_of(const ConstructionMenu& menu) {
        Records records;
        for (const auto& card : menu.element_list()) records.push_back(card->resource());
        return records;
    }
    // False both when the effect has no player and when its player has stopped.
    static bool sounded(SoundEffect effect) {
        const engine::AudioPlayer* player = audio_manager().player(effect);
        return player && player->is_playing();
    }
    // Moves the device far ahead in one update, so that sounds left from earlier steps are over
    // before a case asks what the next press or confirmation plays.
    void listen_until_quiet() { device.update(5.0); }

    const ContentManager& content() { return services().content_manager; }
    ResearchManager& research() { return services().research_manager; }

    engine::NullAudioDevice device{services().audio_mixer};
    Strings events;
    Records selected_records;

  private:
    void add(engine::Connection connection) { connections_.push_back(std::move(connection)); }
    // Declared last and so destroyed first, while the lists that the handlers write to through
    // this still exist.
    std::vector<engine::Connection> connections_;
};

// Walks the map in its own order and returns pointers into the catalogue, which can be compared
// with those the cards hold. An empty keep takes each record. A lambda does not match
// std::function during template deduction, so a caller that passes a filter has to spell out both
// template arguments.
template <typename Key, typename Record>
Records every(const OrderedRecordMap<Key, Record>& catalogue, std::function<bool(const Record&)> keep = {}) {
    Records records;
    for (const Record& record : catalogue) {
        if (!keep || keep(record)) records.push_back(&record);
    }
    return records;
}

TEST_F(ConstructionMenuTest, EachMenuOpensWithItsTitleButtonsAndFirstCategory) {
    struct Case {
        CONSTRUCTION_MENUS menu;
        std::string title_key;
        std::vector<CATEGORIES> buttons;
        bool enclosure_options;
    };
    const std::vector<Case> cases{
        {CONSTRUCTION_MENUS::ENCLOSURE,
         "UI_CONST_MENUS_ENCLOSURE",
         {CATEGORIES::FENCE, CATEGORIES::SHELTER},
         true},
        {CONSTRUCTION_MENUS::PATH,
         "UI_CONST_MENUS_PATH",
         {CATEGORIES::PATH, CATEGORIES::FIXTURE, CATEGORIES::DECORATION},
         false},
        {CONSTRUCTION_MENUS::BUILDING,
         "UI_CONST_MENUS_BUILDING",
         {CATEGORIES::EATERY, CATEGORIES::RESTAURANT, CATEGORIES::ADMINISTRATION, CATEGORIES::SERVICE,
          CATEGORIES::SHOP},
         false},
        {CONSTRUCTION_MENUS::SCENERY,
         "UI_CONST_MENUS_SCENERY",
         {CATEGORIES::TREE, CATEGORIES::VEGETATION, CATEGORIES::ROCK},
         false},
        {CONSTRUCTION_MENUS::TERRAIN,
         "UI_CONST_MENUS_TERRAIN",
         {CATEGORIES::TERRAIN, CATEGORIES::TERRAIN_PAINT},
         false},
        {CONSTRUCTION_MENUS::LAKE, "UI_CONST_MENUS_LAKE", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IdRefs::name_of(c.menu));
        const ConstructionMenu menu(c.menu);
        EXPECT_EQ(menu.menu_type(), c.menu);
        EXPECT_EQ(menu.title(), tr(c.title_key));
        EXPECT_EQ(std::vector(menu.category_buttons().begin(), menu.category_buttons().end()), c.buttons);
        // The lake menu has no category buttons, so it has no current category either; the other
        // menus start on their first button.
        EXPECT_EQ(menu.current_category(),
                  c.buttons.empty() ? std::nullopt : std::optional<CATEGORIES>(c.buttons.front()));
        EXPECT_EQ(menu.is_enclosure_options_shown(), c.enclosure_options);
        EXPECT_FALSE(menu.is_info_shown());
        EXPECT_EQ(menu.selected_element(), nullptr);
        EXPECT_TRUE(menu.is_visible());
    }
}

// Fences, shelters and terrains are listed whatever is unlocked; everything else only once unlocked.
TEST_F(ConstructionMenuTest, CategoriesListTheCatalogueOrTheUnlocksInTheirOrder) {
    const auto paint = [](const terrain_resource& terrain) { return terrain.is_decoration; };
    const auto plain = [](const terrain_resource& terrain) { return !terrain.is_decoration; };
    const Records always_listed[] = {
        every(content().fences), every(content().shelters),
        every<IdRefs::TERRAIN_TYPES, terrain_resource>(content().terrains, plain),
        every<IdRefs::TERRAIN_TYPES, terrain_resource>(content().terrains, paint)};
    const CATEGORIES always[] = {CATEGORIES::FENCE, CATEGORIES::SHELTER, CATEGORIES::TERRAIN,
                                 CATEGORIES::TERRAIN_PAINT};
    // The last two lists split the terrains by is_decoration. If one half were empty, it would
    // match an empty menu and the comparison would prove nothing.
    ASSERT_FALSE(always_listed[2].empty());
    ASSERT_FALSE(always_listed[3].empty());

    // Unlocked out of catalogue order: the list keeps the order of unlocking.
    const path_resource& third_path = nth(content().paths, 2);
    const path_resource& first_path = nth(content().paths, 0);
    research().make_unlock(&third_path);
    research().make_unlock(&first_path);
    const building_resource& shop = nth(content().shops, 0);
    research().make_unlock(&shop);
    const rock_resource& rock = nth(content().rocks, 1);
    research().make_unlock(&rock);
    const std::pair<CATEGORIES, Records> unlocked[] = {
        {CATEGORIES::PATH, {&third_path, &first_path}},
        {CATEGORIES::SHOP, {&shop}},
        {CATEGORIES::ROCK, {&rock}},
        {CATEGORIES::FIXTURE, {}},
        {CATEGORIES::DECORATION, {}},
        {CATEGORIES::TREE, {}},
        {CATEGORIES::VEGETATION, {}},
        {CATEGORIES::EATERY, {}},
        {CATEGORIES::RESTAURANT, {}},
        {CATEGORIES::ADMINISTRATION, {}},
        {CATEGORIES::SERVICE, {}},
    };

    // A single path menu serves for all the categories: change_category also takes those that have
    // no button in this menu, such as FENCE or ROCK.
    ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
    for (std::size_t i = 0; i < std::size(always); ++i) {
        menu.change_category(always[i]);
        EXPECT_EQ(records_of(menu), always_listed[i]) << ConstructionMenu::category_button_name(always[i]);
    }
    for (const auto& [category, records] : unlocked) {
        menu.change_category(category);
        EXPECT_EQ(records_of(menu), records) << ConstructionMenu::category_button_name(category);
    }
    // Lakes have no category to change to, so a lake menu is asked directly. No lake was unlocked
    // above, hence the empty list.
    EXPECT_TRUE(records_of(ConstructionMenu(CONSTRUCTION_MENUS::LAKE)).empty());
}

TEST_F(ConstructionMenuTest, AnEmptyCategoryLeavesTheMenuUsable) {
    ConstructionMenu menu(CONSTRUCTION_MENUS::SCENERY);
    // Nothing is unlocked yet, so the first category has no card that could be selected.
    // Confirming must then raise nothing and leave the menu open.
    EXPECT_TRUE(menu.element_list().empty());
    menu.on_confirm_button_pressed();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(menu.is_visible());

    menu.change_category(CATEGORIES::TREE);
    research().make_unlock(&nth(content().trees, 0));  // while open: listed from the next build on
    EXPECT_TRUE(menu.element_list().empty());
    // Changing to the category already shown still builds its cards anew, which is how the tree
    // unlocked meanwhile gets into the list.
    menu.change_category(CATEGORIES::TREE);
    ASSERT_EQ(menu.element_list().size(), 1u);
    menu.element_list().front()->press();
    menu.on_confirm_button_pressed();
    EXPECT_EQ(events, Strings{"tool_selected(TREE, record)"});
}

TEST_F(ConstructionMenuTest, TheLakeMenuListsUnlockedLakesAndConfirmsTheWaterTool) {
    const lake_resource& lake = nth(content().lakes, 0);
    // Unlocked before the menu is built, because without categories there is no later change that
    // would list it.
    research().make_unlock(&lake);
    ConstructionMenu menu(CONSTRUCTION_MENUS::LAKE);
    EXPECT_TRUE(menu.category_buttons().empty());
    ASSERT_EQ(records_of(menu), Records{&lake});

    menu.element_list().front()->press();
    EXPECT_TRUE(menu.is_info_shown());
    EXPECT_EQ(menu.element_name(), tr(lake.tr_name));
    // A lake has no values to show: the panel opens with its name, and all three lines stay empty.
    EXPECT_EQ(menu.info_lines(), (InfoLines{"", "", ""}));
    menu.on_confirm_button_pressed();
    EXPECT_EQ(events, Strings{"tool_selected(WATER, record)"});
    EXPECT_EQ(selected_records, Records{&lake});
    EXPECT_FALSE(menu.is_visible());
}

// Each line is the key's translation, ": " and the value: a bare number, but money for the fence.
TEST_F(ConstructionMenuTest, InfoLinesFollowTheRecordsKind) {
    // The records are made by hand with just the fields that their lines read, so the expected
    // texts do not depend on the game's data.
    fence_resource fence;
    fence.segment_cost = 12.5;
    fence.fence_level = 2;
    shelter_resource shelter;
    // Shown as a number, not as a name: the line below expects 2 for this level.
    shelter.shelter_level = IdRefs::SHELTER_LEVELS::MEDIUM_SHELTER;
    // Paths, ground, paint and fixtures show what is charged, not their records' cost.
    path_resource path;
    // This 99.0 must not turn up: the path's line expects 10.0. In the same way the terrain's 7.0
    // becomes 5.0, while the paint's 7.0 and the fixture's 40.0 become 0.0.
    path.cost = 99.0;
    tree_resource tree;
    tree.cost = 35.0;
    // Three biomes need two separators, so the third line reads as three translated names joined
    // by " - ". The label stands alone in the second line.
    tree.biomes = {IdRefs::BIOMES::SAVANNA, IdRefs::BIOMES::TROPICAL, IdRefs::BIOMES::POLAR};
    rock_resource rock;
    rock.cost = 60.0;
    terrain_resource terrain;
    terrain.cost = 7.0;
    terrain_resource paint;
    paint.cost = 7.0;
    paint.is_decoration = true;
    fixture_resource fixture;
    fixture.cost = 40.0;
    building_resource shop;
    shop.is_shop = true;
    // Unsorted, so that the highest level, 3, can be told from the last one in the list, 2.
    shop.allowed_product_levels = {1, 3, 2};
    shop.product_count = 4;
    shop.building_cost = 4500.0;
    building_resource toilet;
    // Not a shop, though of the same type as the one above: the maintenance takes the second line,
    // and the first stays empty because there are no product levels or slots to show.
    toilet.base_maintenance = 25.5;
    toilet.building_cost = 1200.0;
    lake_resource lake;

    const auto line = [](std::string_view key, std::string_view value) {
        return tr(key) + ": " + std::string(value);
    };
    // The three lines fill from the bottom: a kind with one value puts it in the third line and
    // leaves the first two empty, and one with two values leaves only the first empty.
    const std::pair<const ContentRecord*, InfoLines> cases[] = {
        {&fence,
         {"", line("UI_CONST_ENCLOSURE_SEGMENT_COST", "$12.5"), line("UI_CONST_ENCLOSURE_FENCE_LEVEL", "2")}},
        {&shelter, {"", "", line("UI_CONST_SHELTER_LEVEL", "2")}},
        {&path, {"", "", line("UI_CONST_PATH_COST", "10.0")}},
        {&tree,
         {line("COST", "35.0"), tr("UI_CONST_BIOMES") + ": ",
          tr("BIOMES_0") + " - " + tr("BIOMES_2") + " - " + tr("BIOMES_7")}},
        {&rock, {"", "", line("COST", "60.0")}},
        {&terrain, {"", "", line("COST", "5.0")}},
        {&paint, {"", "", line("COST", "0.0")}},
        {&fixture, {"", "", line("COST", "0.0")}},
        {&shop,
         {line("UI_CONST_MAXIMUM_PROD_LEVEL", "3"), line("UI_CONST_PRODUCT_SLOTS", "4"),
          line("UI_CONST_BUILDING_COST", "4500.0")}},
        {&toilet, {"", line("UI_CONST_MAINTENANCE", "25.5"), line("UI_CONST_BUILDING_COST", "1200.0")}},
        {&lake, {"", "", ""}},
    };
    // The same menu shows the records one after another, so a line left over from the record
    // before would be noticed: after the shop's three lines, the toilet's first line has to be
    // empty again.
    ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
    for (const auto& [record, lines] : cases) {
        build_menu_element card(record);
        menu.select_element(card);
        EXPECT_EQ(menu.info_lines(), lines) << lines[2];
    }
}

TEST_F(ConstructionMenuTest, ConfirmTurnsEachKindIntoItsTool) {
    const terrain_resource* plain = nullptr;
    const terrain_resource* paint = nullptr;
    // There is no early exit, so each pointer ends on the last terrain of its kind. Which one it
    // is does not matter, only that is_decoration differs.
    for (const terrain_resource& terrain : content().terrains)
        (terrain.is_decoration ? paint : plain) = &terrain;
    // Without a terrain of each kind the table below would hold a null record, and its case would
    // test something else.
    ASSERT_TRUE(plain && paint);
    // Most kinds have a tool of their own, but an eatery confirms the general BUILDING tool, a
    // lake confirms WATER, and a terrain gives one of two tools depending on is_decoration.
    const std::pair<const ContentRecord*, TOOLS> cases[] = {
        {&nth(content().fences, 0), TOOLS::ENCLOSURE},
        {&nth(content().shelters, 0), TOOLS::SHELTER},
        {&nth(content().paths, 0), TOOLS::PATH},
        {&nth(content().fixtures, 0), TOOLS::FIXTURE},
        {&nth(content().decoration, 0), TOOLS::DECORATION},
        {&nth(content().trees, 0), TOOLS::TREE},
        {&nth(content().vegetation, 0), TOOLS::VEGETATION},
        {&nth(content().rocks, 0), TOOLS::ROCK},
        {&nth(content().eateries, 0), TOOLS::BUILDING},
        {plain, TOOLS::TERRAIN},
        {paint, TOOLS::TERRAIN_PAINT},
        {&nth(content().lakes, 0), TOOLS::WATER},
    };
    for (const auto& [record, tool] : cases) {
        // Confirming hides the menu, so each record gets a new one; otherwise the visibility check
        // would hold from the second case on without showing anything.
        ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
        build_menu_element card(record);
        menu.select_element(card);
        // Cleared after the selection, so the lists hold just what the confirmation raises.
        events.clear();
        selected_records.clear();
        menu.on_confirm_button_pressed();
        EXPECT_EQ(events, Strings{"tool_selected(" + std::string(IdRefs::name_of(tool)) + ", record)"});
        EXPECT_EQ(selected_records, Records{record});
        EXPECT_FALSE(menu.is_visible());
    }
}

TEST_F(ConstructionMenuTest, EveryBuildingCategoryConfirmsTheBuildingTool) {
    // Comes before the menu is built and before each category change, since cards are listed at
    // those moments and a later unlock would not show.
    research().unlock_all_construction();
    ConstructionMenu menu(CONSTRUCTION_MENUS::BUILDING);
    for (const CATEGORIES category : menu.category_buttons()) {
        menu.change_category(category);
        ASSERT_FALSE(menu.element_list().empty()) << ConstructionMenu::category_button_name(category);
        menu.element_list().back()->press();
        menu.on_confirm_button_pressed();
    }
    // One event for each of the five building buttons. The menu is hidden after the first
    // confirmation, yet it goes on taking category changes, presses and further confirmations.
    EXPECT_EQ(events, Strings(5, "tool_selected(BUILDING, record)"));
}

TEST_F(ConstructionMenuTest, SelectingPlaysTheSwapAndMovesTheTint) {
    research().unlock_all_construction();
    ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
    ASSERT_GE(menu.element_list().size(), 2u);
    // References to cards that the menu holds. They stay usable because no category change follows
    // in this case.
    build_menu_element& first = *menu.element_list()[0];
    build_menu_element& second = *menu.element_list()[1];
    listen_until_quiet();

    first.press();
    EXPECT_TRUE(sounded(SoundEffect::UI_SWAP));
    EXPECT_EQ(menu.selected_element(), &first);
    EXPECT_EQ(first.panel_tint(), color_refs().positive_green);
    // Pressing another card needs no deselect call from outside: the menu takes the tint off the
    // former card as it selects the new one.
    second.press();
    EXPECT_EQ(menu.selected_element(), &second);
    EXPECT_EQ(first.panel_tint(), engine::kWhite);
    EXPECT_EQ(second.panel_tint(), color_refs().positive_green);
    EXPECT_EQ(menu.element_name(), second.name());
}

TEST_F(ConstructionMenuTest, AfterACategoryChangeConfirmWaitsForANewCard) {
    research().unlock_all_construction();
    ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
    menu.element_list().front()->press();
    // The change takes the selection and the info panel with it, so a confirmation cannot raise a
    // tool for a card that is no longer listed.
    menu.change_category(CATEGORIES::FIXTURE);
    EXPECT_FALSE(menu.is_info_shown());
    EXPECT_EQ(menu.selected_element(), nullptr);
    listen_until_quiet();
    menu.on_confirm_button_pressed();
    // The click is played even when nothing is selected; only the tool and the hiding of the menu
    // depend on a card.
    EXPECT_TRUE(sounded(SoundEffect::UI_CLICKED));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(menu.is_visible());
    services().game_clock.step();  // the former cards go

    menu.element_list().front()->press();
    menu.on_confirm_button_pressed();
    EXPECT_EQ(events, Strings{"tool_selected(FIXTURE, record)"});
}

TEST_F(ConstructionMenuTest, ACardWithoutARecordIsLoggedOnConfirm) {
    ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
    build_menu_element empty(nullptr);
    // Here a card is selected but holds no record, which is not the same as having no selection.
    // The confirmation finds no tool for it, logs one error, raises nothing and leaves the menu
    // open.
    menu.select_element(empty);
    engine::LogCapture log;
    menu.on_confirm_button_pressed();
    EXPECT_EQ(log.count("ERROR - Something happened"), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(menu.is_visible());
}

TEST_F(ConstructionMenuTest, TheGateAndFeedButtonsSelectTheirToolsWithoutARecord) {
    // Neither tool comes with data, so the texts end without "record". The feed tool raises a
    // second signal, and it has to follow the tool's own.
    const std::pair<TOOLS, Strings> cases[] = {
        {TOOLS::ENTRANCE, {"tool_selected(ENTRANCE)"}},
        {TOOLS::TOGGLE_FEED, {"tool_selected(TOGGLE_FEED)", "highlight_feed_tyles"}},
    };
    for (const auto& [tool, raised] : cases) {
        ConstructionMenu menu(CONSTRUCTION_MENUS::ENCLOSURE);
        listen_until_quiet();
        // Emptied on each pass, because the fixture's list outlives the menu and would still hold
        // the events of the tool before.
        events.clear();
        menu.apply_tool(tool);
        EXPECT_EQ(events, raised);
        EXPECT_FALSE(menu.is_visible());
        // The click belongs to on_confirm_button_pressed; apply_tool hides the menu without it.
        EXPECT_FALSE(sounded(SoundEffect::UI_CLICKED));
    }
}

TEST_F(ConstructionMenuTest, ClosingLeavesBuildModeThenClosesThePopup) {
    ConstructionMenu menu(CONSTRUCTION_MENUS::TERRAIN);
    menu.on_popup_closed();
    // The order is part of the check: whoever listens for the closed popup must already have been
    // told that build mode is off.
    EXPECT_EQ(events, (Strings{"toggle_construction(false)", "popup_closed"}));
}

TEST_F(ConstructionMenuTest, TheMinimumSizeIsThreeQuartersOfTheVisibleScreen) {
    DisplayManager& display = services().display_manager;
    // Made once, before the first resize, so it has to follow each new size while open. The lake
    // menu built at the end of each pass shows that a menu made after the resize gets the same
    // minimum.
    ConstructionMenu menu(CONSTRUCTION_MENUS::PATH);
    const std::pair<engine::Vec2, IdRefs::SCREEN_ORIENTATIONS> cases[] = {
        {{1280, 720}, IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE},
        {{720, 1280}, IdRefs::SCREEN_ORIENTATIONS::PORTRAIT},
        {{1000, 1600}, IdRefs::SCREEN_ORIENTATIONS::PORTRAIT},  // a resize without a flip
        {{1920, 1080}, IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE},
    };
    for (const auto& [screen, orientation] : cases) {
        display.on_window_resized(screen);
        // For a screen of 1280 x 720 this is 960 x 540. In the third case the size becomes 750 x
        // 1200 although the orientation stays portrait, so the update cannot hang on a flip alone.
        EXPECT_EQ(menu.minimum_size(), screen * 0.75);
        EXPECT_EQ(menu.orientation(), orientation);
        EXPECT_EQ(ConstructionMenu(CONSTRUCTION_MENUS::LAKE).minimum_size(), screen * 0.75);
    }
}

}  // namespace
}  // namespace zoo

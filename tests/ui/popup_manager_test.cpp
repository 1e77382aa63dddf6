/*
 * Checks how requests on the signal bus become one open screen, and how go-back, closing, a busy
 * screen and an orientation flip act on it. fake_templates() supplies makers whose screens record
 * their name, the object they were given and each layout call. The fixture's helpers send the
 * requests and read back the open screen and the go-back memory. Signals meant for the in-game
 * screen are collected in events, where their order can be compared.
 */
#include "ui/popup_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_device.h"
#include "services/display_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using ORIENTATION = IdRefs::SCREEN_ORIENTATIONS;

// World objects of the classes the manager tells apart.
struct FakeAnimal : engine::Object {};
struct FakeEnclosure : engine::Object {};
struct FakeFence : engine::Object {
    explicit FakeFence(FakeEnclosure& e) : enclosure_scene(&e) {}
    // Not owned, and never null at construction because it is taken from a reference. The
    // enclosure has to outlive any tap on the fence.
    FakeEnclosure* enclosure_scene;
};
struct FakeBuilding : engine::Object {
    explicit FakeBuilding(bool shop) : is_shop(shop) {}
    // Shops and other buildings share one class, so this flag and not the type decides which
    // screen opens.
    bool is_shop;
};
// A class of its own that still opens a screen named "building", as the plain buildings do.
struct FakeShelter : engine::Object {};
// No template accepts this class, so a tap on it opens nothing.
struct Stranger : engine::Object {};

// A screen that records what the manager did to it.
struct FakeScreen : PopupScreen {
    FakeScreen(std::string what, const engine::Object* shown) : name(std::move(what)), element(shown) {}
    // Appends instead of overwriting, so a test can tell one layout call from two, or from none.
    void apply_responsiveness(ORIENTATION orientation) override { layouts.push_back(orientation); }

    std::string name;
    // Null for boxes, menus and data screens, which are not about a world object.
    const engine::Object* element;
    std::vector<ORIENTATION> layouts;
};

// Makes a template that accepts objects of class T. The name is captured by value because the
// maker is called long after this function has returned.
template <typename T>
DetailPopupTemplate fake_detail(std::string name) {
    return detail_popup_of<T>([name](T& shown) { return std::make_unique<FakeScreen>(name, &shown); });
}

// Each detail template pairs a matcher with a maker. The matcher returns the object to show, or
// null when the tapped object is not its kind, and the maker receives what the matcher returned.
PopupTemplates fake_templates() {
    PopupTemplates templates;
    templates.detail_popup(DETAIL_POPUPS::ANIMAL) = fake_detail<FakeAnimal>("animal");
    templates.detail_popup(DETAIL_POPUPS::SHELTER) = fake_detail<FakeShelter>("building");
    // The object shown can differ from the one tapped: a fence yields its enclosure, and an
    // enclosure yields itself.
    templates.detail_popup(DETAIL_POPUPS::ENCLOSURE) = {
        [](engine::Object& element) -> engine::Object* {
            if (auto* fence = dynamic_cast<FakeFence*>(&element)) return fence->enclosure_scene;
            return dynamic_cast<FakeEnclosure*>(&element);
        },
        [](engine::Object& shown) { return std::make_unique<FakeScreen>("enclosure", &shown); }};
    // Builds the matcher for one value of the flag. A restroom, with is_shop false, gives null
    // from building_of(true) and itself from building_of(false), so exactly one of the two
    // templates accepts it.
    const auto building_of = [](bool shop) {
        return [shop](engine::Object& element) -> engine::Object* {
            auto* building = dynamic_cast<FakeBuilding*>(&element);
            // The null test comes first, because the cast fails for anything that is not a
            // building.
            return building && building->is_shop == shop ? building : nullptr;
        };
    };
    templates.detail_popup(DETAIL_POPUPS::SHOP) = {building_of(true), [](engine::Object& shown) {
                                                       return std::make_unique<FakeScreen>("shop", &shown);
                                                   }};
    templates.detail_popup(DETAIL_POPUPS::BUILDING) = {
        building_of(false),
        [](engine::Object& shown) { return std::make_unique<FakeScreen>("building", &shown); }};
    // Only these two boxes get a maker. Tests rely on MARKETING and QUEST having none, so adding
    // either here would break them.
    for (IdRefs::UI_BOXES box : {IdRefs::UI_BOXES::MANAGEMENT, IdRefs::UI_BOXES::LEDGER}) {
        templates.boxes.set(
            box, [box] { return std::make_unique<FakeScreen>(std::string(IdRefs::name_of(box)), nullptr); });
    }
    templates.data_popups.emplace(data_popup::kAnimalInfo, [](const PopupData&) {
        return std::make_unique<FakeScreen>("AnimalInfo", nullptr);
    });
    // One maker serves all menus. The menu's name goes into the screen's name, so PATH opens "menu
    // PATH" and can be told from "menu LAKE".
    templates.construction_menu = [](IdRefs::CONSTRUCTION_MENUS menu) {
        return std::make_unique<FakeScreen>("menu " + std::string(IdRefs::name_of(menu)), nullptr);
    };
    return templates;
}

class PopupManagerTest : public testing::GameFixture {
  protected:
    PopupManagerTest() {
        SignalBus& bus = signal_bus();
        connections.push_back(
            bus.ui_visibility.connect([this](bool shown) { events.push_back(shown ? "shown" : "hidden"); }));
        // Asks the manager at the moment of the signal, which records whether the menu was still
        // open when its closing was announced.
        connections.push_back(bus.construction_menu_closed.connect([this] {
            events.push_back(manager.opened_popup() ? "menu closed while open" : "menu closed after");
        }));
    }

    // Null when nothing is open. The helpers below turn that into "nothing", a null element or an
    // empty list.
    FakeScreen* opened() const { return dynamic_cast<FakeScreen*>(manager.opened_popup()); }
    std::string opened_name() const { return opened() ? opened()->name : "nothing"; }
    const engine::Object* shown_element() const { return opened() ? opened()->element : nullptr; }
    // Empty both when no screen is open and when the open one was never laid out, so tests check
    // the name as well.
    std::vector<ORIENTATION> layouts() const {
        return opened() ? opened()->layouts : std::vector<ORIENTATION>{};
    }
    void tap(engine::Object& element) { signal_bus().open_popup.emit(std::nullopt, &element); }
    void close() { signal_bus().popup_closed.emit(); }
    void go_back() { signal_bus().popup_goback.emit(); }
    void animal_info() {
        signal_bus().open_popup_with_data.emit(std::string(data_popup::kAnimalInfo), PopupData{});
    }
    // An effect that has no player yet counts as silent.
    static bool sounded(SoundEffect effect) {
        const engine::AudioPlayer* player = audio_manager().player(effect);
        return player && player->is_playing();
    }
    // The object that go-back would reopen, or null if the memory is empty or holds a box, data
    // screen or menu. The type is checked first because std::get throws when the variant holds
    // another alternative.
    const engine::Object* remembered_element() const {
        const auto& memory = manager.previous_popup_data();
        if (!memory || memory->type() != POPUP_TYPES::POPUP) return nullptr;
        return std::get<PreviousPopupData::Popup>(memory->screen).element.get();
    }

    // Plays the sounds to their end.
    void listen_until_quiet() { device.update(5.0); }

    engine::NullAudioDevice device{services().audio_mixer};
    // Wider than tall, which is why screens are first laid out as LANDSCAPE. Declared before the
    // manager, which is given this object.
    DisplayManager display{{1280, 720}};
    PopupManager manager{display, fake_templates()};
    std::vector<std::string> events;
    // Declared after the manager and the event list, so the connections are destroyed before the
    // things their handlers use.
    std::vector<engine::Connection> connections;
    FakeAnimal animal;
    FakeEnclosure enclosure;
};

TEST_F(PopupManagerTest, DetailScreensAreChosenByTheClassOfTheObject) {
    FakeBuilding shop(true);
    FakeBuilding restroom(false);
    FakeShelter shelter;
    FakeFence gate(enclosure);
    struct Case {
        engine::Object* tapped;
        std::string screen;
        const engine::Object* shown;
    };
    // Tapped and shown are the same object in every row but the gate's, which shows its enclosure.
    for (const Case& c : std::vector<Case>{{&animal, "animal", &animal},
                                           {&shop, "shop", &shop},
                                           {&restroom, "building", &restroom},
                                           {&shelter, "building", &shelter},
                                           {&gate, "enclosure", &enclosure},
                                           {&enclosure, "enclosure", &enclosure}}) {
        tap(*c.tapped);
        ASSERT_EQ(opened_name(), c.screen);
        EXPECT_EQ(shown_element(), c.shown);
        // One layout call on opening, with the display's current orientation.
        EXPECT_EQ(layouts(), std::vector<ORIENTATION>{ORIENTATION::LANDSCAPE});
        EXPECT_EQ(manager.opened_popup_type(), POPUP_TYPES::POPUP);
        // Each round starts with no open screen and an empty go-back memory.
        close();
    }
    tap(gate);
    EXPECT_EQ(remembered_element(), &enclosure);  // the enclosure, not the fence
}

TEST_F(PopupManagerTest, ANewRequestReplacesTheOpenScreenWithoutClosingIt) {
    int closes = 0;
    engine::Connection closed = signal_bus().popup_closed.connect([&] { ++closes; });
    FakeBuilding restroom(false);
    tap(animal);
    // A handle, unlike a plain pointer, turns false once the screen is destroyed, so it can be
    // tested after the replacement.
    const engine::Handle<PopupScreen> first = manager.opened_popup();
    tap(restroom);
    EXPECT_EQ(opened_name(), "building");
    EXPECT_EQ(closes, 0);
    // One "hidden" for each request and no "shown" between them, so the in-game screen does not
    // come back during the swap.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "hidden"}));
    // The memory keeps the first object since the last close. The second tap does not overwrite
    // it.
    EXPECT_EQ(remembered_element(), &animal);
    EXPECT_TRUE(first);  // both exist for the rest of the step
    // The replaced screen is destroyed as the step runs, not inside the request.
    play(engine::GameClock::kStepSeconds);
    EXPECT_FALSE(first);
}

TEST_F(PopupManagerTest, GoBackReturnsToTheFirstScreenSinceTheLastClose) {
    FakeAnimal resident;
    tap(enclosure);
    tap(resident);  // from the enclosure's animal list
    // The third screen in a row, while the memory still holds the enclosure from the first tap.
    animal_info();
    EXPECT_EQ(opened_name(), "AnimalInfo");
    EXPECT_EQ(layouts(), std::vector<ORIENTATION>{});  // data screens lay themselves out
    go_back();
    EXPECT_EQ(opened_name(), "enclosure");
    EXPECT_EQ(shown_element(), &enclosure);
    // Going back uses the memory without clearing it. Only the close below empties it.
    EXPECT_EQ(remembered_element(), &enclosure);

    close();
    EXPECT_EQ(opened_name(), "nothing");
    EXPECT_FALSE(manager.previous_popup_data());
    // With an empty memory this request does nothing.
    go_back();
    EXPECT_EQ(opened_name(), "nothing");
}

TEST_F(PopupManagerTest, GoBackFromTheSpeciesInformationReopensTheSameAnimal) {
    tap(animal);
    animal_info();
    go_back();
    EXPECT_EQ(opened_name(), "animal");
    EXPECT_EQ(shown_element(), &animal);
}

TEST_F(PopupManagerTest, GoBackToAnObjectThatLeftTheWorldForgetsItAndOpensNothing) {
    // Held on the heap so that the test can destroy it while the manager still remembers it.
    auto visitor = std::make_unique<FakeAnimal>();
    tap(*visitor);
    animal_info();
    visitor.reset();  // the animal died while its species information was open
    // Removes the "hidden" from the tap, leaving only what go-back itself might raise.
    events.clear();
    go_back();
    // A go-back that fails leaves the current screen open and drops the memory of the lost object.
    EXPECT_EQ(opened_name(), "AnimalInfo");
    EXPECT_FALSE(manager.previous_popup_data());
    EXPECT_TRUE(events.empty());
}

TEST_F(PopupManagerTest, BoxesDataScreensAndMenusAreRememberedByWhatOpenedThem) {
    // First screen since the start, so the ledger is what go-back returns to after the menu opens.
    signal_bus().open_box.emit(IdRefs::UI_BOXES::LEDGER);
    EXPECT_EQ(opened_name(), "LEDGER");
    EXPECT_EQ(layouts(), std::vector<ORIENTATION>{ORIENTATION::LANDSCAPE});
    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::PATH);
    EXPECT_EQ(opened_name(), "menu PATH");
    go_back();
    EXPECT_EQ(opened_name(), "LEDGER");
    // Empties the memory. Without this the ledger would still be remembered instead of the LAKE
    // menu.
    close();

    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::LAKE);
    animal_info();
    go_back();
    EXPECT_EQ(opened_name(), "menu LAKE");
    EXPECT_EQ(manager.previous_popup_data()->type(), POPUP_TYPES::CONSTRUCTION);
}

TEST_F(PopupManagerTest, TheInGameScreenIsToldOnlyWhenADetailScreenOrABoxOpens) {
    Stranger stranger;
    tap(stranger);                                            // no class matches
    signal_bus().open_box.emit(IdRefs::UI_BOXES::MARKETING);  // no box of its own
    signal_bus().open_box.emit(IdRefs::UI_BOXES::QUEST);      // not plugged in yet
    signal_bus().open_popup_with_data.emit("Unknown", PopupData{});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager.previous_popup_data());

    animal_info();
    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::PATH);
    EXPECT_TRUE(events.empty());  // these leave the in-game screen shown
    // The tap and the box each raise "hidden", and the one close raises a single "shown".
    tap(animal);
    signal_bus().open_box.emit(IdRefs::UI_BOXES::MANAGEMENT);
    close();
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "hidden", "shown"}));
}

// A request that opens nothing leaves the open screen, the hidden in-game screen and the go-back memory as
// they were: the player is never left with neither a screen nor the in-game screen.
TEST_F(PopupManagerTest, ARequestThatOpensNothingKeepsTheOpenScreen) {
    Stranger stranger;
    struct Case {
        const char* request;
        std::function<void()> send;
    };
    const std::vector<Case> requests = {
        {"marketing", [] { signal_bus().open_box.emit(IdRefs::UI_BOXES::MARKETING); }},
        {"a box not built yet", [] { signal_bus().open_box.emit(IdRefs::UI_BOXES::QUEST); }},
        {"an unlisted class", [&] { tap(stranger); }},
        {"no object", [] { signal_bus().open_popup.emit(std::nullopt, nullptr); }},
        {"an unknown data screen", [] { signal_bus().open_popup_with_data.emit("Nowhere", PopupData{}); }},
    };
    for (const Case& c : requests) {
        SCOPED_TRACE(c.request);
        // Each request meets a freshly opened ledger, which also puts a box into the go-back
        // memory.
        signal_bus().open_box.emit(IdRefs::UI_BOXES::LEDGER);
        const engine::Handle<PopupScreen> ledger = manager.opened_popup();
        // Drops the "hidden" raised by opening the ledger, so that the check below sees the
        // request alone.
        events.clear();
        c.send();
        // Replaced screens go when a step runs, so a wrongly dropped ledger would make the handle
        // false by now.
        play(engine::GameClock::kStepSeconds);
        EXPECT_TRUE(ledger);
        EXPECT_EQ(opened_name(), "LEDGER");
        EXPECT_TRUE(events.empty()) << "the in-game screen stays hidden behind the open box";
        ASSERT_TRUE(manager.previous_popup_data());
        EXPECT_EQ(manager.previous_popup_data()->type(), POPUP_TYPES::BOX);
        close();
    }
}

TEST_F(PopupManagerTest, WhileTheScreenIsBusyNothingOpensAndOnlyDataScreensAndMenusClick) {
    game_manager().is_screen_busy = true;
    tap(animal);
    signal_bus().open_box.emit(IdRefs::UI_BOXES::MANAGEMENT);
    // Checked before the data request, whose click would still be sounding and would make this
    // fail.
    EXPECT_FALSE(sounded(SoundEffect::UI_CLICKED));
    animal_info();
    EXPECT_TRUE(sounded(SoundEffect::UI_CLICKED));
    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::PATH);
    EXPECT_EQ(opened_name(), "nothing");
    // Requests refused while busy are not remembered either, so a later go-back cannot open them.
    EXPECT_FALSE(manager.previous_popup_data());
    EXPECT_TRUE(events.empty());
}

TEST_F(PopupManagerTest, ABusyScreenKeepsTheOpenScreen) {
    tap(animal);
    // Set after the tap, since a busy screen would have kept the animal's screen from opening at
    // all.
    game_manager().is_screen_busy = true;
    signal_bus().open_box.emit(IdRefs::UI_BOXES::LEDGER);
    EXPECT_EQ(opened_name(), "animal");
}

TEST_F(PopupManagerTest, ClosingAMenuTellsTheInGameScreenBeforeTheMenuGoes) {
    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::ENCLOSURE);
    close();
    // The menu's own signal arrives while the manager still reports it open, and "shown" follows.
    EXPECT_EQ(events, (std::vector<std::string>{"menu closed while open", "shown"}));
    events.clear();
    // With nothing open, closing raises neither "shown" nor the menu signal.
    close();  // nothing open: only the sound
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sounded(SoundEffect::UI_CLOSED));
}

TEST_F(PopupManagerTest, AReplacedMenuRaisesNothingWhenItGoes) {
    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::ENCLOSURE);
    // Replacing the menu does not count as closing it. Its signal is missing both here and at the
    // later close, which concerns the animal's screen.
    tap(animal);
    close();
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "shown"}));
}

TEST_F(PopupManagerTest, AnOrientationFlipReachesTheOpenScreenEvenAHiddenMenu) {
    signal_bus().open_construction_menu.emit(IdRefs::CONSTRUCTION_MENUS::PATH);
    manager.opened_popup()->set_visible(false);  // its tool is in use
    // Now taller than wide, so the orientation flips to PORTRAIT and the hidden menu is laid out
    // again.
    display.on_window_resized({720, 1280});
    // At 1000 by 720 the window is still taller than wide, so no third layout call is added.
    display.on_window_resized({720, 1000});  // no flip
    EXPECT_EQ(layouts(), (std::vector<ORIENTATION>{ORIENTATION::LANDSCAPE, ORIENTATION::PORTRAIT}));
}

}  // namespace
}  // namespace zoo

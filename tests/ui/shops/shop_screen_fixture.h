#pragma once

#include <stdexcept>

#include "buildings/building.h"
#include "buildings/building_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "services/display_manager.h"
#include "ui/confirmation_host.h"
#include "ui/popup_manager.h"
#include "ui/shops/shop_screen_templates.h"
#include "world/world_fixture.h"

namespace zoo::testing {

inline const product_resource& product(IdRefs::PRODUCTS id) { return content_manager().products.at(id); }

inline const building_resource& building_record(IdRefs::BUILDINGS id) {
    for (const auto* list :
         {&content_manager().eateries, &content_manager().restaurants, &content_manager().services,
          &content_manager().shops, &content_manager().administration}) {
        if (const building_resource* found = list->find(id)) return *found;
    }
    throw std::runtime_error("no building record");
}

// Buildings of the zoo and the popup manager with the building screens, asking through one host.
class ShopScreenFixture : public WorldFixture {
  protected:
    ShopScreenFixture() {
        PopupTemplates templates;
        add_shop_screens(templates, display_manager(), confirmations);
        popups = std::make_unique<PopupManager>(display_manager(), std::move(templates));
    }

    Building& build(IdRefs::BUILDINGS id, engine::Cell start = {10, 10}) {
        Building* building = buildings.build_building(&building_record(id), start, IdRefs::DIRECTIONS::E);
        if (!building) throw std::runtime_error("not built");
        return *building;
    }
    void tap(engine::Object& element) { signal_bus().open_popup.emit(std::nullopt, &element); }
    PopupScreen* opened() const { return popups->opened_popup(); }
    // The one question waiting, or null.
    ConfirmationPopup* question() const {
        const auto waiting = confirmations.popups();
        return waiting.size() == 1 ? waiting.front() : nullptr;
    }

    // The one question waiting asks to demolish, with no data; saying yes closes the open screen, and
    // what it showed goes at the end of the step.
    void confirm_demolition() {
        ConfirmationPopup* asked = question();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->text(), tr("POPUP_CONFIRM_REMOVE_BUILDING"));
        EXPECT_EQ(asked->request().data, ConfirmationData::object());
        asked->accept();
        EXPECT_EQ(opened(), nullptr);
        play(engine::GameClock::kStepSeconds);
    }

    BuildingManager buildings{*path_manager};
    ConfirmationHost confirmations;
    std::unique_ptr<PopupManager> popups;
};

}  // namespace zoo::testing

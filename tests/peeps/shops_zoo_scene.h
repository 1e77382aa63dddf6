#pragma once

#include <stdexcept>
#include <vector>

#include "buildings/building.h"
#include "core/content_manager.h"
#include "peeps/visitor_zoo_scene.h"
#include "services/finance_manager.h"
#include "world/fixtures/fixture_manager.h"

namespace zoo::testing {

// The visitors' zoo with an enclosure of two Indian rhinoceroses north of its loop, and on the loop's east
// side an ice cream stall, a souvenir stall and a small bathroom, with two benches on its west side.
class ShopsZooScene : public VisitorZooScene {
  protected:
    using BUILDINGS = IdRefs::BUILDINGS;
    using PRODUCTS = IdRefs::PRODUCTS;

    void build_shops() {
        finance_manager().add_money(20000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
        Enclosure& rhinos = enclosure(30);
        play(1.0);
        stock(rhinos, SPECIES::INDIAN_RHINOCEROS, 2);
        feed(rhinos);
        stall =
            &build(BUILDINGS::ICE_CREAM_STALL, {10, 36}, {PRODUCTS::ICE_CREAM_CONE, PRODUCTS::MILK_SHAKE});
        souvenirs = &build(BUILDINGS::SOURVENIR_STALL, {11, 40}, {PRODUCTS::STICKERS, PRODUCTS::TSHIRT});
        bathroom = &build(BUILDINGS::SMALL_BATHROOM, {10, 43}, {});
        const fixture_resource& bench = content_manager().fixtures.at(IdRefs::FIXTURES::WOODEN_BENCH);
        for (const int y : {37, 41})
            main().fixture_manager.place_fixture(TileMapRef::cell_to_position({-1, y}), bench, true,
                                                 IdRefs::DIRECTIONS::W);
        play(1.0);
    }
    Building& build(BUILDINGS id, engine::Cell start, const std::vector<PRODUCTS>& products) {
        const ContentManager& content = content_manager();
        const building_resource* record = nullptr;
        for (const auto* list : {&content.eateries, &content.services, &content.shops})
            if (!record) record = list->find(id);
        Building* built = main().building_manager.build_building(record, start, IdRefs::DIRECTIONS::W);
        if (!built) throw std::runtime_error("not built");
        for (const PRODUCTS product : products) built->add_product(*content.products.find(product));
        return *built;
    }

    Building* stall = nullptr;
    Building* souvenirs = nullptr;
    Building* bathroom = nullptr;
};

}  // namespace zoo::testing

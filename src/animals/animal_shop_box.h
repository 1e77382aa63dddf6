#pragma once

#include <string>
#include <vector>

#include "animals/stored_animal.h"
#include "core/id_refs.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class DisplayManager;
class animal_resource;

// The animal shop: a card for each animal on sale and the time left until the stock is renewed. A card
// keeps its own copy of the record, so a renewal or a purchase elsewhere leaves nothing dangling; a
// bought card shows its bought face until the stock is renewed or the box closes.
class AnimalShopBox : public PopupScreen {
  public:
    struct Card {
        StoredAnimal record;
        const animal_resource* species = nullptr;
        bool bought = false;
    };

    explicit AnimalShopBox(const DisplayManager& display);

    // Cards in one column in portrait, two in landscape.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;

    // `CloseMenu`: raises `popup_closed`.
    void on_close_pressed() const;
    // A card's `BuyButton`: when the money covers the species' cost, it is paid as ANIMAL_STORE and the
    // animal enters storage; the card turns to its bought face.
    void on_buy_pressed(std::size_t card);
    // Whether the card's buy button works now.
    bool can_buy(std::size_t card) const;

    const std::vector<Card>& cards() const { return cards_; }
    // `TimeLabel`: the whole seconds until the renewal as "hh:mm:ss".
    static std::string time_left_text();
    int columns() const { return columns_; }
    engine::Vec2 minimum_size() const { return minimum_size_; }

    // Where the view drew each part in the last frame.
    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void build_cards();

    const DisplayManager& display_;
    std::vector<Card> cards_;
    int columns_ = 1;
    engine::Vec2 minimum_size_;
    WidgetRects widget_rects_;
    engine::Connection stock_renewed_;
};

}  // namespace zoo

#pragma once

#include <algorithm>
#include <vector>

namespace zoo {

// The animal property by which the rows of an animal list are ordered.
enum class ANIMAL_SORTS { NONE, AGE, GENDER, ORIGIN };

// Orders `items` ascending by `sort` of the animal or stored record that `of(item)` gives (both have
// `months_of_life`, `animal_gender` with females first, and `source`); NONE keeps their order.
template <typename Item, typename Of>
void sort_animals_by(std::vector<Item>& items, ANIMAL_SORTS sort, Of of) {
    const auto key = [sort, &of](const Item& item) {
        const auto& animal = of(item);
        switch (sort) {
            case ANIMAL_SORTS::AGE:
                return animal.months_of_life;
            case ANIMAL_SORTS::GENDER:
                return static_cast<int>(animal.animal_gender);
            case ANIMAL_SORTS::ORIGIN:
                return static_cast<int>(animal.source);
            case ANIMAL_SORTS::NONE:
                break;
        }
        return 0;
    };
    if (sort == ANIMAL_SORTS::NONE) return;
    std::stable_sort(items.begin(), items.end(),
                     [&key](const Item& a, const Item& b) { return key(a) < key(b); });
}

}  // namespace zoo

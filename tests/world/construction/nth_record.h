#pragma once

#include <cstddef>
#include <iterator>

namespace zoo::testing {

// The record at `index` of a catalogue map, in its data order.
template <typename Map>
const auto& nth(const Map& catalogue, std::size_t index) {
    return *std::next(catalogue.begin(), static_cast<std::ptrdiff_t>(index));
}

}  // namespace zoo::testing

#pragma once

namespace engine {

// How many members an enum has, for range-checked conversion from stored integers.
// An enum opts in by specialising this with `static constexpr int value`.
template <typename E>
struct EnumCount;

template <typename E>
concept CountedEnum = requires {
    EnumCount<E>::value;
};

}  // namespace engine

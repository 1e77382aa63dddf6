#pragma once

#include "engine/enum_traits.h"

namespace engine {

enum class Ease { LINEAR, SINE, QUAD, CUBIC, EXPO, BACK, ELASTIC, BOUNCE };
enum class EaseMode { IN, OUT, IN_OUT };

template <>
struct EnumCount<Ease> {
    static constexpr int value = 8;
};

template <>
struct EnumCount<EaseMode> {
    static constexpr int value = 3;
};

// Eased progress for t in [0, 1] (clamped), exactly 0 at 0 and 1 at 1. IN starts slowly, OUT is IN
// mirrored (ends slowly), IN_OUT runs IN over the first half and OUT over the second.
// BACK and ELASTIC overshoot the range on the way; BOUNCE stays within it.
double ease(Ease family, EaseMode mode, double t);

}  // namespace engine

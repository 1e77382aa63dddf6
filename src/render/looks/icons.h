#pragma once

#include "core/content/looks.h"
#include "engine/image.h"

namespace zoo {

// Square pictures of `size` x `size` pixels for menus, cards and screens: the thing itself on a
// transparent ground, with a dark outline, filling the square. Terrains and paths show a swatch
// diamond of the ground; regions, campaigns and focuses an icon on a round badge.
engine::Image make_icon(const AnimalLook& look, int size);  // a standing adult, seen from the front
engine::Image make_icon(const TreeLook& look, int size);
engine::Image make_icon(const VegetationLook& look, int size);
engine::Image make_icon(const RockLook& look, int size);
engine::Image make_icon(const DecorationLook& look, int size);
engine::Image make_icon(const FixtureLook& look, int size);
engine::Image make_icon(const TerrainLook& look, int size);
engine::Image make_icon(const PathLook& look, int size);
engine::Image make_icon(const FenceLook& look, int size);
engine::Image make_icon(const ShelterLook& look, int size);
engine::Image make_icon(const LakeLook& look, int size);
engine::Image make_icon(const BuildingLook& look, int size);
engine::Image make_icon(const ProductLook& look, int size);
engine::Image make_icon(const IconLook& look, int size);

}  // namespace zoo

#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/id_refs.h"
#include "engine/color.h"

// How content records look. There are no image files: the renderer draws every sprite sheet, icon and
// thumbnail from these few words and colours. Plain data; the drawing lives elsewhere in src/render.
namespace zoo {

namespace look_detail {
template <typename E>
struct Words;
}  // namespace look_detail

// Declares a shape enum whose members are the upper-case spelling of the shape words written in the
// content files ("big_cat" is BIG_CAT).
#define ZOO_LOOK_WORDS(NAME, ...)                                                                      \
    enum class NAME : int { __VA_ARGS__ };                                                             \
    static_assert(IdRefs::detail::is_plain_list(#__VA_ARGS__), #NAME " must list plain member names"); \
    namespace look_detail {                                                                            \
    template <>                                                                                        \
    struct Words<NAME> {                                                                               \
        static constexpr auto list =                                                                   \
            IdRefs::detail::split_names<IdRefs::detail::count_names(#__VA_ARGS__)>(#__VA_ARGS__);      \
    };                                                                                                 \
    }

ZOO_LOOK_WORDS(AnimalBody, BIG_CAT, CANINE, BEAR, DEER, ANTELOPE, GIRAFFE, ELEPHANT, RHINO, CAMEL, HORSE,
               BOVINE, PIG, RODENT, MUSTELID, PRIMATE, APE, LEMUR, KANGAROO, BIRD_WADER, BIRD_RATITE,
               BIRD_FOWL, BIRD_RAPTOR, PENGUIN, SEAL, LIZARD, CROCODILE, TORTOISE, SEA_TURTLE)
ZOO_LOOK_WORDS(AnimalPattern, PLAIN, STRIPES, SPOTS, ROSETTES, PATCHES, BANDS, RINGED_TAIL, COUNTERSHADE,
               MASK, MANE, CREST)
ZOO_LOOK_WORDS(MaleFeature, NONE, MANE, ANTLERS, HORNS, TAIL_FAN, CREST, LARGER, TUSKS)
ZOO_LOOK_WORDS(TreeCrown, ROUND, OVAL, CONIFER, PALM, FAN_PALM, BAMBOO, FLAT_TOP, CACTUS, BAOBAB, WEEPING,
               BLOSSOM, COLUMNAR, SPIKY, JOSHUA, BROAD)
ZOO_LOOK_WORDS(VegetationShape, GRASS_TUFT, TALL_GRASS, BUSH, FLOWERS, AGAVE, REEDS)
ZOO_LOOK_WORDS(RockShape, BOULDER, SLAB, PILE, SPIRE)
ZOO_LOOK_WORDS(DecorationShape, STATUE, TOTEM, FOUNTAIN, TOPIARY, FLOWER_BED, BOARD)
ZOO_LOOK_WORDS(FixtureShape, BENCH, LAMP, POT, BOARD)
ZOO_LOOK_WORDS(TerrainPattern, GRASS, SAND, DIRT, LEAVES, GRAVEL, SNOW, WEEDS, ANTHILLS, SAVANNA)
ZOO_LOOK_WORDS(PathPattern, PAVED, GRAVEL, WOOD, STONE, DIRT)
ZOO_LOOK_WORDS(FenceStyle, PICKET, CORRAL, CONCRETE, STEEL)
ZOO_LOOK_WORDS(ShelterStyle, HUT, TALL_HUT, STABLE, BIG_STABLE)
ZOO_LOOK_WORDS(BuildingStyle, KIOSK, STALL, SHOP, RESTAURANT, TOILETS, STATION, STUDIO)
ZOO_LOOK_WORDS(ProductShape, CONE, CUP, SUNDAE, PASTRY, PASTA, BOWL, SHIRT, PLUSH, STICKERS, BURGER, PLATE,
               SANDWICH, CROISSANT, PIZZA)
ZOO_LOOK_WORDS(IconShape, PAW, LEAF, STAR, TROPHY, GLOBE, MEGAPHONE, TV, WEB, VIDEO, HEART, COIN, MAP)

#undef ZOO_LOOK_WORDS

template <typename E>
concept LookEnum = requires {
    look_detail::Words<E>::list;
};

// The member that a content file's shape word names: "big_cat" gives AnimalBody::BIG_CAT. Words are
// lower case; anything else names no member.
template <LookEnum E>
constexpr std::optional<E> look_from_word(std::string_view word) {
    const auto& names = look_detail::Words<E>::list;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string_view name = names[index];
        const bool same =
            name.size() == word.size() && std::ranges::equal(name, word, [](char upper, char lower) {
                return (upper >= 'A' && upper <= 'Z' ? upper - 'A' + 'a' : upper) == lower;
            });
        if (same) return static_cast<E>(index);
    }
    return std::nullopt;
}

struct AnimalLook {
    AnimalBody body = AnimalBody::DEER;
    double size = 1.0;  // height scale: 1.0 is a red deer at the default zoom
    engine::Color primary;
    engine::Color secondary;
    engine::Color accent;
    AnimalPattern pattern = AnimalPattern::PLAIN;
    MaleFeature male_feature = MaleFeature::NONE;  // drawn only with separate gender sprites
};

struct TreeLook {
    TreeCrown crown = TreeCrown::ROUND;
    int height = 80;  // pixels from the ground to the top inside a 128 x 128 frame
    engine::Color crown_color;
    engine::Color trunk_color;
    engine::Color accent_color;  // flowers, fruit or autumn tips
};

struct VegetationLook {
    VegetationShape shape = VegetationShape::GRASS_TUFT;
    int height = 16;  // pixels
    engine::Color color;
    engine::Color accent;
};

struct RockLook {
    RockShape shape = RockShape::BOULDER;
    double size = 1.0;
    engine::Color color;
};

struct DecorationLook {
    DecorationShape shape = DecorationShape::STATUE;
    engine::Color color;
    engine::Color accent;
};

struct FixtureLook {
    FixtureShape shape = FixtureShape::BENCH;
    engine::Color color;
    engine::Color accent;
};

struct TerrainLook {
    engine::Color color;
    engine::Color speckle;
    TerrainPattern pattern = TerrainPattern::GRASS;
};

struct PathLook {
    engine::Color color;
    engine::Color edge_color;
    PathPattern pattern = PathPattern::PAVED;
};

struct FenceLook {
    FenceStyle style = FenceStyle::PICKET;
    engine::Color color;
    engine::Color post_color;
};

struct ShelterLook {
    ShelterStyle style = ShelterStyle::HUT;
    engine::Color roof;
    engine::Color wall;
};

struct LakeLook {
    engine::Color water;
    engine::Color shore;
};

struct BuildingLook {
    BuildingStyle style = BuildingStyle::KIOSK;
    engine::Color roof;
    engine::Color wall;
    engine::Color accent;
};

struct ProductLook {
    ProductShape shape = ProductShape::CONE;
    engine::Color color;
    engine::Color accent;
};

// Regions, campaigns and focuses: one icon on a coloured badge.
struct IconLook {
    IconShape icon = IconShape::STAR;
    engine::Color color;
};

}  // namespace zoo

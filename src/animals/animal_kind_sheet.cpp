/*
 * Fills the texts of a species popup once, in the constructor, from the species record and the
 * translations. Small helpers build translation keys from a prefix and an enum's number, and the
 * accessors hand out the finished strings. The minimum size is worked out apart from the texts,
 * whenever apply_responsiveness is given an orientation. Closing and going back are only announced
 * on the signal bus.
 */
#include "animals/animal_kind_sheet.h"

#include "core/color_refs.h"
#include "core/content/records/animal_resource.h"
#include "core/content/records/tree_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "core/text_forms.h"
#include "services/display_manager.h"
#include "services/helpers.h"
#include "ui/popup_template.h"

namespace zoo {

namespace {

std::string numbered_key(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// The key ends in the enum's integer value, so a terrain of value 3 looks up "TERRAIN_3".
// Renumbering an enum changes which text is shown unless the translation keys follow.
template <typename Id>
std::string translated_numbered(std::string_view prefix, Id id) {
    return tr(numbered_key(prefix, static_cast<int>(id)));
}

std::string favorite_tree_name(IdRefs::TREE_SPECIES tree) {
    const tree_resource* record = content_manager().trees.find(tree);
    // A tree without a record gives an empty name instead of failing the whole sheet.
    return record ? capitalize_words(tr(record->tr_name)) : std::string();
}

}  // namespace

std::string_view vegetation_level_key(double minimum_vegetation_coverage) {
    // Each bound belongs to the level above it: 0.2 is already "LOW", and 0.5 fails the first two
    // tests and gives "MEDIUM". The constructor passes the result to tr, so these words must exist
    // as translation keys.
    if (minimum_vegetation_coverage < 0.2) return "MINIMAL";
    if (minimum_vegetation_coverage < 0.35) return "LOW";
    if (minimum_vegetation_coverage < 0.65) return "MEDIUM";
    return "HIGH";
}

std::string terrain_line(IdRefs::TERRAIN_TYPES terrain, double share) {
    // The cast drops the fraction, so shares of 33.9, 33.9 and 32.2 are shown as 33, 33 and 32,
    // which add up to 98.
    return std::to_string(static_cast<long long>(share)) + "% " + translated_numbered("TERRAIN_", terrain);
}

// The sheet keeps the record's address for animal_res(), so the record must outlive it.
SpeciesSheet::SpeciesSheet(const animal_resource& animal_res) : animal_res_(&animal_res) {
    const animal_resource& species = animal_res;
    name_ = tr(species.tr_name);
    for (const auto& [terrain, share] : species.terrain_preference)
        terrain_labels_.push_back(terrain_line(terrain, share));
    needs_water_visible_ = species.needs_water;
    biome_ = capitalize_words(translated_numbered("BIOMES_", species.biome));
    // With a minimum of 40 cells and 5 per animal, this joins "40", the word for cells, "+ 5" and
    // the per-animal text.
    enclosure_size_ = std::to_string(species.minimum_habitat_size) + " " + tr("UI_ANIMAL_INFO_CELLS") +
                      " + " + std::to_string(species.minimum_cells_per_animal) + " " +
                      tr("UI_ANIMAL_INFO_PER_ANIMAL");
    herd_size_ = std::to_string(species.minimum_herd_size);
    vegetation_density_ = tr(vegetation_level_key(species.minimum_vegetation_coverage));

    const ColorRefs& colors = color_refs();
    // There is no default case: a rarity added to the enum needs its own case here, or its text
    // stays empty.
    switch (species.rarity) {
        case IdRefs::ANIMAL_RARITIES::COMMON:
            rarity_ = tr("ANIMAL_RARITIES_COMMON");
            rarity_color_ = colors.rarities_common;
            break;
        case IdRefs::ANIMAL_RARITIES::UNCOMMON:
            rarity_ = tr("ANIMAL_RARITIES_UNCOMMON");
            rarity_color_ = colors.rarities_uncommon;
            break;
        case IdRefs::ANIMAL_RARITIES::RARE:
            rarity_ = tr("ANIMAL_RARITIES_RARE");
            rarity_color_ = colors.rarities_rare;
            break;
    }

    favorite_tree_ = favorite_tree_name(species.favorite_tree);
    fence_level_ = std::to_string(species.minimum_fence_level);
    shelter_level_ = std::to_string(species.minimum_shelter_level);
    feed_type_ = translated_numbered("UI_ANIMAL_FEED_TYPE_", species.feed);
    lifetime_ = Helpers::format_months_to_years_and_months(species.months_of_expected_lifetime);
    pregnancy_ = Helpers::format_months_to_years_and_months(species.months_of_pregnancy);
    adulthood_ = Helpers::format_months_to_years_and_months(species.months_to_adulthood);
    rating_ = std::to_string(species.animal_rating);
    curiosity_ = tr(species.tr_curiosity);

    // Gives the sheet a size before any orientation change arrives. Called from the constructor,
    // it runs this class's version even if a derived class overrides it.
    apply_responsiveness(display_manager().current_orientation());
}

void SpeciesSheet::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    minimum_size_ = popup_minimum_size(display_manager(), orientation);
}

void SpeciesSheet::on_close_pressed() { signal_bus().popup_closed.emit(); }

void SpeciesSheet::on_go_back_pressed() { signal_bus().popup_goback.emit(); }

}  // namespace zoo

/*
 * Fills an animal_resource from its JSON record, field by field, and then checks the values the
 * game depends on. The reads come first because the checks look at the record itself, so a default
 * left by an absent optional field is checked like a written value. Problems are reported through
 * the reader, and reading goes on after a failed check.
 */
#include "core/content/look_readers.h"
#include "core/content/record_readers.h"

namespace zoo::content {

// Every field has a default but the id, the name and the look.
void read_record(RecordReader& r, animal_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.required("id", record.id);
    r.optional("rarity", record.rarity);
    r.optional("cost", record.cost);
    read_look(r, record.look);
    r.optional("feed", record.feed);
    r.optional("dropping_size", record.dropping_size);
    r.translation_key("tr_curiosity", record.tr_curiosity, Presence::OPTIONAL);
    r.optional("is_egg_layer", record.is_egg_layer);
    r.optional("shadow_scale", record.shadow_scale);
    r.optional("sprite_y_offset", record.sprite_y_offset);
    // Checked below to stay under 2: a scale of 1.5 gives a period of 1 - 0.75 = 0.25, while 2
    // would give 0.
    r.optional("animation_speed_scale", record.animation_speed_scale);

    r.optional("base_speed", record.base_speed);
    r.optional("run_speed", record.run_speed);
    r.optional("can_swim", record.can_swim);
    r.optional("target_reach", record.target_reach);
    r.optional("animal_rating", record.animal_rating);
    r.optional("months_of_pregnancy", record.months_of_pregnancy);
    r.optional("percentage_of_will_to_mate", record.percentage_of_will_to_mate);
    r.optional("months_to_adulthood", record.months_to_adulthood);
    r.optional("months_of_expected_lifetime", record.months_of_expected_lifetime);

    r.optional("terrain_preference", record.terrain_preference);
    r.optional("terrain_dislike", record.terrain_dislike);
    r.optional("needs_water", record.needs_water);
    r.optional("minimum_habitat_size", record.minimum_habitat_size);
    r.optional("minimum_cells_per_animal", record.minimum_cells_per_animal);
    r.optional("minimum_vegetation_coverage", record.minimum_vegetation_coverage);
    r.optional("maximum_vegetation_coverage", record.maximum_vegetation_coverage);
    r.optional("minimum_herd_size", record.minimum_herd_size);
    // The id is checked against the loaded trees, so a favourite tree has to exist there; leaving
    // the field out is allowed.
    r.checked_id("favorite_tree", record.favorite_tree, &ContentManager::trees, Presence::OPTIONAL);
    r.optional("biome", record.biome);
    r.optional("needs_shelter", record.needs_shelter);
    r.optional("minimum_shelter_level", record.minimum_shelter_level);
    r.optional("minimum_fence_level", record.minimum_fence_level);

    // Must be 1 even for an animal with a single look, since the draw starts at 1.
    r.optional("possible_sprite_variations", record.possible_sprite_variations);
    r.optional("separate_gender_sprites", record.separate_gender_sprites);
    r.optional("can_be_albino", record.can_be_albino);
    // A new animal draws its colour variation from 1 to this number.
    r.expect(record.possible_sprite_variations >= 1, "possible_sprite_variations", "must be at least 1");
    // The two-frame period, 1 - 0.5 x the scale, must stay above 0.
    r.expect(record.animation_speed_scale < 2.0, "animation_speed_scale", "must be below 2");
    // A leap into a shelter lasts its distance over the walking speed.
    r.expect(record.base_speed > 0.0, "base_speed", "must be above 0");
    // Zero is refused for both speeds, whereas the reach and the herd size below may be 0.
    r.expect(record.run_speed > 0.0, "run_speed", "must be above 0");
    r.expect(record.target_reach >= 0.0, "target_reach", "must not be negative");
    r.expect(record.minimum_herd_size >= 0, "minimum_herd_size", "must not be negative");
}

}  // namespace zoo::content

/*
 * Reads the records of the zoo's grounds: terrain, paths, lakes, fences, shelters, fixtures,
 * trees, plants, rocks and decorations. Each function hands JSON keys and the matching fields to
 * the reader, which reports problems itself, so reading goes on after a bad field. A key that
 * nobody asks the reader for counts as unknown when it finishes, so a new data field needs a read
 * here. A check on a value must follow the read of that value.
 */
#include "core/content/look_readers.h"
#include "core/content/record_readers.h"

namespace zoo::content {

// The row check comes last because it needs atlas, id and is_decoration. Without an atlas the row
// stays 0, which fits only a ground terrain whose id has the number 0; paint overlays are exempt.
void read_record(RecordReader& r, terrain_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.optional("cost", record.cost);
    read_look(r, record.look);
    r.optional("atlas", record.atlas);
    r.required("id", record.id);
    r.optional("is_decoration", record.is_decoration);
    // Enclosure coverage counts ground rows as terrain types.
    r.expect(record.is_decoration || record.atlas.y == static_cast<int>(record.id), "atlas",
             "a ground terrain's row must be its id's number");
}

// Both bounds of the row are allowed: 4 passes and 5 is reported. A missing atlas_y leaves 0,
// which is out of range, but only "missing" is reported because the key has already failed.
void read_record(RecordReader& r, path_resource& record) {
    r.required("id", record.id);
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.optional("cost", record.cost);
    read_look(r, record.look);
    // Row 0 is the floor of buildings; saves restore rows 1 to 4.
    r.required_in_range("atlas_y", record.atlas_y, 1, 4);
}

void read_record(RecordReader& r, lake_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.required("id", record.id);
    read_look(r, record.look);
}

// Leaving out segment_cost, atlas_y or fence_level is no error and keeps 0.
void read_record(RecordReader& r, fence_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.optional("segment_cost", record.segment_cost);
    read_look(r, record.look);
    r.optional("atlas_y", record.atlas_y);
    r.optional("fence_level", record.fence_level);
    r.required("id", record.id);
}

void read_record(RecordReader& r, shelter_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    read_look(r, record.look);
    r.required("id", record.id);
    r.required("size", record.size);
    r.optional("z_offset", record.z_offset);
    r.optional("interior_z_index_delta", record.interior_z_index_delta);
    r.optional("is_entereable", record.is_entereable);
    r.required("possible_directions", record.possible_directions);
    // A missing list is empty as well, but the reader drops this second message for a key that has
    // failed. Only a list given as empty is reported here.
    r.expect_not_empty("possible_directions", record.possible_directions, "direction");
    r.required("shelter_level", record.shelter_level);
    r.optional("cost", record.cost);
}

void read_record(RecordReader& r, fixture_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.required("id", record.id);
    read_look(r, record.look);
    r.required("type", record.type);
    r.required("positioning", record.positioning);
    r.required("cost", record.cost);
}

void read_record(RecordReader& r, tree_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.optional("scientific_name", record.scientific_name);
    r.required("biomes", record.biomes);
    r.expect_not_empty("biomes", record.biomes, "biome");
    r.required("cost", record.cost);
    r.required("id", record.id);
    r.required("texture_x", record.texture_x);
    // Left out, the list stays {0} and passes the next check, so that check matters for a list the
    // file gives.
    r.optional("possible_y", record.possible_y);
    r.expect_not_empty("possible_y", record.possible_y, "row");
    read_look(r, record.look);
    r.required("vegetation_weight", record.vegetation_weight);
}

void read_record(RecordReader& r, vegetation_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    read_look(r, record.look);
    r.required("cost", record.cost);
    r.required("atlas_x", record.atlas_x);
    r.required("id", record.id);
    r.required("vegetation_weight", record.vegetation_weight);
}

void read_record(RecordReader& r, rock_resource& record) {
    r.required("id", record.id);
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    read_look(r, record.look);
    r.required("cost", record.cost);
    r.required("sprite_x", record.sprite_x);
}

// An omitted size stays one cell by one, and omitted directions stay E and S, which satisfies the
// check at the end.
void read_record(RecordReader& r, decoration_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    read_look(r, record.look);
    r.required("id", record.id);
    r.required("cost", record.cost);
    r.optional("size", record.size);
    r.optional("possible_directions", record.possible_directions);
    r.expect_not_empty("possible_directions", record.possible_directions, "direction");
}

}  // namespace zoo::content

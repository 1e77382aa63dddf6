/*
 * Fills the look structs from a record's "look" object, with one read_look overload for each
 * struct. An overload passes a lambda that lists its fields to read_look_object, which opens the
 * nested object, runs the lambda on it and finishes the nested reader. The type of the struct
 * picks the overload, so a caller writes read_look(r, record.look) whatever the look is.
 */
#include "core/content/look_readers.h"

namespace zoo::content {

namespace {

// Reads the "look" object of `record` with `fields`, then reports its unknown fields.
template <typename Fields>
void read_look_object(RecordReader& record, Fields fields) {
    // The nested object gets a reader of its own, so its fields are checked apart from those of
    // the record around it.
    RecordReader look = record.nested("look");
    fields(look);
    // Must come after the lambda: a field that has not been asked for by now counts as unknown.
    look.finish();
}

// A look of a shape word, a colour and an accent.
template <typename Look>
void read_shape_look(RecordReader& record, Look& look) {
    // Capturing by reference is fine here, because read_look_object runs the lambda before it
    // returns and does not keep it.
    read_look_object(record, [&](RecordReader& r) {
        r.required("shape", look.shape);
        r.required("color", look.color);
        r.required("accent", look.accent);
    });
}

}  // namespace

void read_look(RecordReader& record, AnimalLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("body", look.body);
        // A scale on the height of a red deer, so the range runs from 0.3 to 2.2 times that deer.
        r.required_in_range("size", look.size, 0.3, 2.2);
        r.required("primary", look.primary);
        r.required("secondary", look.secondary);
        r.required("accent", look.accent);
        r.required("pattern", look.pattern);
        // The one field of this look that may be missing; the struct starts with
        // MaleFeature::NONE.
        r.optional("male_feature", look.male_feature);
    });
}

void read_look(RecordReader& record, TreeLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("crown", look.crown);
        // Pixels, and the upper limit of 120 stays below the 128 pixels of the frame the tree
        // stands in.
        r.required_in_range("height", look.height, 40, 120);
        r.required("crown_color", look.crown_color);
        r.required("trunk_color", look.trunk_color);
        r.required("accent_color", look.accent_color);
    });
}

void read_look(RecordReader& record, VegetationLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("shape", look.shape);
        r.required_in_range("height", look.height, 8, 48);
        r.required("color", look.color);
        r.required("accent", look.accent);
    });
}

void read_look(RecordReader& record, RockLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("shape", look.shape);
        // From half to twice the struct's default of 1.0.
        r.required_in_range("size", look.size, 0.5, 2.0);
        r.required("color", look.color);
    });
}

// Decorations and fixtures have the same three members and differ in the enum of `shape`, which
// decides the words that fit: "bench" fits a fixture only, "board" fits both.
void read_look(RecordReader& record, DecorationLook& look) { read_shape_look(record, look); }

void read_look(RecordReader& record, FixtureLook& look) { read_shape_look(record, look); }

void read_look(RecordReader& record, TerrainLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("color", look.color);
        r.required("speckle", look.speckle);
        r.required("pattern", look.pattern);
    });
}

void read_look(RecordReader& record, PathLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("color", look.color);
        r.required("edge_color", look.edge_color);
        r.required("pattern", look.pattern);
    });
}

void read_look(RecordReader& record, FenceLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("style", look.style);
        r.required("color", look.color);
        r.required("post_color", look.post_color);
    });
}

void read_look(RecordReader& record, ShelterLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("style", look.style);
        r.required("roof", look.roof);
        r.required("wall", look.wall);
    });
}

void read_look(RecordReader& record, LakeLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("water", look.water);
        r.required("shore", look.shore);
    });
}

void read_look(RecordReader& record, BuildingLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("style", look.style);
        r.required("roof", look.roof);
        r.required("wall", look.wall);
        r.required("accent", look.accent);
    });
}

void read_look(RecordReader& record, ProductLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        r.required("shape", look.shape);
        r.required("color", look.color);
        r.required("accent", look.accent);
    });
}

void read_look(RecordReader& record, IconLook& look) {
    read_look_object(record, [&](RecordReader& r) {
        // The shape word stands under "icon" here; writing it under "shape" would leave a required
        // field missing and add an unknown one.
        r.required("icon", look.icon);
        r.required("color", look.color);
    });
}

}  // namespace zoo::content

/*
 * Fills building and product records from JSON, one read_record overload for each type. A building
 * refers to its products by id, and those ids are checked against the loaded products. Required
 * fields must be present in the record; optional ones fall back on the defaults of the record
 * type.
 */
#include "core/content/look_readers.h"
#include "core/content/record_readers.h"

namespace zoo::content {

void read_record(RecordReader& r, building_resource& record) {
    r.required("name", record.name);
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.required("id", record.id);
    read_look(r, record.look);
    r.required("building_menu", record.building_menu);
    r.required("size", record.size);
    r.required("building_cost", record.building_cost);
    // StaffStation charges this amount every month.
    r.required("base_maintenance", record.base_maintenance);
    r.optional("possible_directions", record.possible_directions);
    // Checked after the read, so leaving the field out keeps the default directions, while a list
    // written as empty is reported.
    r.expect_not_empty("possible_directions", record.possible_directions, "direction");
    r.optional("is_building_entereable", record.is_building_entereable);
    r.optional("has_occupied_sprite", record.has_occupied_sprite);
    r.optional("is_shop", record.is_shop);
    r.required("building_type", record.building_type);
    r.optional("product_category", record.product_category);
    r.optional("product_type", record.product_type);
    // This list also limits what a save can bring back: a saved offer for a product not in it is
    // dropped.
    r.checked_ids("possible_products", record.possible_products, &ContentManager::products,
                  Presence::OPTIONAL);
    r.optional("product_count", record.product_count);
    r.optional("allowed_product_levels", record.allowed_product_levels);
    // The construction menu shows the largest allowed level.
    r.expect_not_empty("allowed_product_levels", record.allowed_product_levels, "level");
    r.optional("debug_array", record.debug_array);
    r.optional("debug_str", record.debug_str);
}

void read_record(RecordReader& r, product_resource& record) {
    r.required("id", record.id);
    r.required("category", record.category);
    r.required("type", record.type);
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    read_look(r, record.look);
    r.required("base_sell_value", record.base_sell_value);
    r.required("perceived_value", record.perceived_value);
    // Levels run from 1 to 3.
    r.required_in_range("product_level", record.product_level, 1, 3);
    r.required("stock_cost", record.stock_cost);
    // Restored stock is cut down to this number.
    r.required("max_stock", record.max_stock);
    r.required("maintenance", record.maintenance);
}

}  // namespace zoo::content

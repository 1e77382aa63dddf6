/*
 * Fills campaign, focus, quest, milestone and expedition records from their JSON objects, with one
 * read_record overload for each record type. An overload pairs each JSON key with the member it
 * fills and leaves parsing and reporting to the RecordReader. None of them returns early, so a
 * single pass asks for every field even when an earlier one was wrong. References to other records
 * are resolved only after all files are loaded, so code here must not rely on the members they
 * fill.
 */
#include "core/content/look_readers.h"
#include "core/content/record_readers.h"
#include "core/content/records/quest_start_callbacks.h"

namespace zoo::content {

void read_record(RecordReader& r, marketing_campaign_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.translation_key("tr_description", record.tr_description, Presence::REQUIRED);
    r.required("id", record.id);
    // Reads the whole nested object, including the check for unknown fields in it, before the next
    // field of the record.
    read_look(r, record.look);
    r.optional("base_rating_increase", record.base_rating_increase);
    r.optional("focus_effectiveness_multiplier", record.focus_effectiveness_multiplier);
    // The cost has to be stated, while the two effect fields above may be left out.
    r.required("base_monthly_cost", record.base_monthly_cost);
}

void read_record(RecordReader& r, marketing_focus_resource& record) {
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    r.translation_key("tr_description", record.tr_description, Presence::REQUIRED);
    r.required("id", record.id);
    read_look(r, record.look);
}

void read_record(RecordReader& r, quest_res& record) {
    r.required("id", record.id);
    r.translation_key("title", record.title, Presence::OPTIONAL);
    r.optional("is_tutorial_quest", record.is_tutorial_quest);
    r.optional("is_repeateable", record.is_repeateable);
    // The quest named here may stand further down in the same file, since links wait until loading
    // is over.
    r.path_reference("next_quest", record.next_quest);
    r.optional("prerequisites", record.prerequisites);
    r.optional("complete_automatically", record.complete_automatically);
    r.translation_key("quest_tip", record.quest_tip, Presence::OPTIONAL);
    r.translation_keys("introduction_dialogue", record.introduction_dialogue);
    r.translation_keys("closure_dialogue", record.closure_dialogue);
    r.optional("quest_giver", record.quest_giver);
    r.translation_key("closure_button_text", record.closure_button_text, Presence::OPTIONAL);
    r.optional("objectives", record.objectives);
    r.optional("rewards", record.rewards);
    r.optional("has_start_callback", record.has_start_callback);
    r.optional("quest_start_callback", record.quest_start_callback);
    // Has to follow the optional() call above, which fills the member that the two checks below
    // look at.
    const std::string& callback = record.quest_start_callback;
    // An empty name passes, because a quest may do without a callback.
    r.expect(callback.empty() || is_quest_start_callback(callback), "quest_start_callback",
             "'" + callback + "' is not a known start callback");
    // With the flag true and no name, this check reports the problem. With the flag true and an
    // unknown name, only the check above does. A known name with the flag false passes both.
    r.expect(!record.has_start_callback || !callback.empty(), "quest_start_callback",
             "missing while has_start_callback is true");
}

void read_record(RecordReader& r, milestone_resource& record) {
    r.optional("milestone_level", record.milestone_level);
    r.required("id", record.id);
    r.translation_key("milestone_name", record.milestone_name, Presence::REQUIRED);
    r.optional("objectives", record.objectives);
    r.optional("daily_grant", record.daily_grant);
    r.optional("rating_ratio_modifier", record.rating_ratio_modifier);
    r.optional("base_peep_group_rating", record.base_peep_group_rating);
    r.optional("rewards", record.rewards);
    // No catalogue is passed, unlike in the references() calls for trees and vegetation: a
    // record's path already starts with its kind.
    r.path_references("unlocks", record.unlocks);
}

void read_record(RecordReader& r, expedition_resource& record) {
    r.required("id", record.id);
    r.translation_key("tr_name", record.tr_name, Presence::REQUIRED);
    // The first species is the lead: unlocked for a new zoo here and the tutorial's gift.
    r.checked_ids("possible_animals", record.possible_animals, &ContentManager::animals, Presence::REQUIRED);
    // Optional here, while campaigns and focuses must have a description.
    r.translation_key("tr_description", record.tr_description, Presence::OPTIONAL);
    r.optional("cost", record.cost);
    read_look(r, record.look);
    r.optional("playable_tile_0_weight", record.playable_tile_0_weight);
    r.optional("playable_tile_1_weight", record.playable_tile_1_weight);
    r.optional("playable_tile_2_weight", record.playable_tile_2_weight);
    r.optional("blocker_count", record.blocker_count);
    r.optional("blocker_0_weight", record.blocker_0_weight);
    r.optional("blocker_1_weight", record.blocker_1_weight);
    r.optional("has_island_outline", record.has_island_outline);
    r.path_references("possible_unlocks", record.possible_unlocks);
    // The start map's scatter draws from these two lists.
    r.references("starting_trees", record.starting_trees, &ContentManager::trees, Presence::REQUIRED);
    r.references("starting_vegetation", record.starting_vegetation, &ContentManager::vegetation,
                 Presence::REQUIRED);
    // Both terrains come from the same catalogue and are read independently, so a record may name
    // one terrain twice.
    r.reference("main_terrain", record.main_terrain, &ContentManager::terrains);
    r.reference("secondary_terrain", record.secondary_terrain, &ContentManager::terrains);
}

}  // namespace zoo::content

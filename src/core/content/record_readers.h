/*
 * Declares one read_record overload per record class, so the type of the record decides which
 * fields are read. Nothing is returned: problems are reported through the reader. Reference fields
 * are filled by links that run after loading and hold the field's address, so a record with such
 * fields must not move or be destroyed before then.
 */
#pragma once

#include "core/content/record_reader.h"

// The fields of each content kind, read from one record object of its data file.
namespace zoo::content {

// The record classes belong to the enclosing namespace zoo, so they need no qualification.
void read_record(RecordReader& r, animal_resource& record);
void read_record(RecordReader& r, building_resource& record);
void read_record(RecordReader& r, product_resource& record);
void read_record(RecordReader& r, terrain_resource& record);
void read_record(RecordReader& r, path_resource& record);
void read_record(RecordReader& r, lake_resource& record);
void read_record(RecordReader& r, fence_resource& record);
void read_record(RecordReader& r, shelter_resource& record);
void read_record(RecordReader& r, fixture_resource& record);
void read_record(RecordReader& r, tree_resource& record);
void read_record(RecordReader& r, vegetation_resource& record);
void read_record(RecordReader& r, rock_resource& record);
void read_record(RecordReader& r, decoration_resource& record);
void read_record(RecordReader& r, marketing_campaign_resource& record);
void read_record(RecordReader& r, marketing_focus_resource& record);
void read_record(RecordReader& r, quest_res& record);
void read_record(RecordReader& r, milestone_resource& record);
void read_record(RecordReader& r, expedition_resource& record);

}  // namespace zoo::content

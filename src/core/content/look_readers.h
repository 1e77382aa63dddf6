#pragma once

#include "core/content/looks.h"
#include "core/content/record_reader.h"

// Each reads the record's "look" object; an unknown shape word, colour or field is a load error.
namespace zoo::content {

void read_look(RecordReader& record, AnimalLook& look);
void read_look(RecordReader& record, TreeLook& look);
void read_look(RecordReader& record, VegetationLook& look);
void read_look(RecordReader& record, RockLook& look);
void read_look(RecordReader& record, DecorationLook& look);
void read_look(RecordReader& record, FixtureLook& look);
void read_look(RecordReader& record, TerrainLook& look);
void read_look(RecordReader& record, PathLook& look);
void read_look(RecordReader& record, FenceLook& look);
void read_look(RecordReader& record, ShelterLook& look);
void read_look(RecordReader& record, LakeLook& look);
void read_look(RecordReader& record, BuildingLook& look);
void read_look(RecordReader& record, ProductLook& look);
void read_look(RecordReader& record, IconLook& look);

}  // namespace zoo::content

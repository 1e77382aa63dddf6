#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// A bench, lamp or small decoration at the side of a path cell.
class fixture_resource : public ContentRecord {
  public:
    std::string tr_name;
    IdRefs::FIXTURES id = IdRefs::FIXTURES::WOODEN_BENCH;
    FixtureLook look;
    IdRefs::FIXTURE_TYPES type = IdRefs::FIXTURE_TYPES::BENCH;
    IdRefs::FIXTURE_POS positioning = IdRefs::FIXTURE_POS::SIDE;
    double cost = 0.0;  // shown on the menu; fixtures are free
};

}  // namespace zoo

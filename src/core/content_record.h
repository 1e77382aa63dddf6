#pragma once

#include <string>

namespace zoo {

// The base of every content record. Records are loaded once at start-up and shared read-only.
class ContentRecord {
  public:
    virtual ~ContentRecord() = default;

    // Where the record lives in the data files: "<kind>/<name>", for example "animals/african_lion".
    // Saves name records by this path.
    std::string path;
};

}  // namespace zoo

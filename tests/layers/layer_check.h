#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zoo::testing {

// The layer table of src/layers.txt: which folder sits on which layer, and the libraries that only
// the higher layers may include.
struct LayerTable {
    std::map<std::string, int> folder_layers;         // "world" -> 2
    std::map<std::string, int> library_lowest_layer;  // "SDL" -> 5
    std::vector<std::string> errors;                  // lines of the table that do not read
};

LayerTable read_layer_table(const std::filesystem::path& table_file);

// Every #include under `source_root` that the table forbids, as "file:line: reason", in file order.
std::vector<std::string> layer_violations(const LayerTable& table, const std::filesystem::path& source_root);

}  // namespace zoo::testing

/*
 * Checks the #include lines of a source tree against a table of layers. read_layer_table turns the
 * table's text into two maps, one from folder to layer and one from library prefix to the lowest
 * layer that may use it. layer_violations then walks the tree in sorted order and has check_file
 * compare each file's own layer with those of its includes. Neither step stops at a bad line:
 * table problems gather in LayerTable::errors and forbidden includes in the returned list, so a
 * caller should look at both.
 */
#include "layers/layer_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace zoo::testing {

namespace {

// "world/tile_map_ref.h" gives "world". Without a slash, find returns npos and the whole name
// comes back, so a file directly in the root is looked up under its own name.
std::string first_folder(const std::string& path) { return path.substr(0, path.find('/')); }

std::optional<int> layer_of(const LayerTable& table, const std::string& path) {
    const auto found = table.folder_layers.find(first_folder(path));
    if (found == table.folder_layers.end()) return std::nullopt;
    return found->second;
}

// The lowest layer allowed to include this library header, or none when every layer may.
std::optional<int> library_layer(const LayerTable& table, const std::string& header) {
    // The first prefix that fits wins, in the map's alphabetical order, so a shorter prefix such
    // as "SDL" is tried before "SDL2".
    for (const auto& [prefix, layer] : table.library_lowest_layer) {
        if (header.starts_with(prefix)) return layer;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> source_files(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the list of violations the same from
    // run to run.
    std::ranges::sort(files);
    return files;
}

void check_file(const LayerTable& table, const std::filesystem::path& root, const std::filesystem::path& file,
                std::vector<std::string>& violations) {
    // Group 1 is the opening quote or bracket, which tells project headers from libraries, and
    // group 2 the path between the delimiters. The match works on single lines of text, so an
    // include inside a disabled #if block counts too.
    static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    // generic_string puts forward slashes on every platform, which first_folder splits on.
    const std::string relative = std::filesystem::relative(file, root).generic_string();
    const std::optional<int> own_layer = layer_of(table, relative);
    // Without a layer of its own the file has nothing to compare its includes with, so it gets one
    // report and its lines are not read.
    if (!own_layer) {
        violations.push_back(relative + ":1: the folder is not in the layer table");
        return;
    }
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include_line)) continue;
        const std::string header = match[2];
        const std::string where = relative + ":" + std::to_string(number) + ": ";
        if (match[1] == "\"") {
            const std::optional<int> target = layer_of(table, header);
            // The header is looked up as it is written, so a quoted include without a known folder
            // in front is reported even if the compiler finds it.
            if (!target) {
                violations.push_back(where + "\"" + header + "\" is in no layer");
            } else if (*target > *own_layer) {
                // Including from the same layer or a lower one is allowed: from layer 2, a header
                // on layer 2 passes and one on layer 3 is reported.
                violations.push_back(where + "\"" + header + "\" is on layer " + std::to_string(*target) +
                                     ", above this file's layer " + std::to_string(*own_layer));
            }
        } else if (const std::optional<int> lowest = library_layer(table, header);
                   lowest && *lowest > *own_layer) {
            violations.push_back(where + "<" + header + "> may only be included from layer " +
                                 std::to_string(*lowest) + " up");
        }
    }
}

}  // namespace

LayerTable read_layer_table(const std::filesystem::path& table_file) {
    LayerTable table;
    std::ifstream in(table_file);
    // The loop below then reads nothing, so the caller gets empty maps and this one error.
    if (!in) table.errors.push_back(table_file.string() + ": cannot be read");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        if (!(words >> first)) continue;
        int layer = 0;
        if (first == "libraries") {
            std::string prefix;
            // A failed read leaves the stream in its failed state, so the prefix loop below adds
            // nothing for this line.
            if (!(words >> layer)) table.errors.push_back("line " + std::to_string(number) + ": no layer");
            while (words >> prefix) table.library_lowest_layer[prefix] = layer;
            continue;
        }
        std::string name;
        std::string folder;
        try {
            layer = std::stoi(first);
        } catch (const std::exception&) {
            table.errors.push_back("line " + std::to_string(number) + ": \"" + first + "\" is not a layer");
            continue;
        }
        // The layer's name is read just to step over it; otherwise it would be taken for the first
        // folder.
        words >> name;
        while (words >> folder) {
            if (!folder.starts_with("src/")) {
                table.errors.push_back("line " + std::to_string(number) + ": \"" + folder +
                                       "\" is not under src/");
                continue;
            }
            // Drops "src/", so "src/world" is stored as "world", the form first_folder gives for
            // paths relative to the source root. A folder listed twice keeps the later layer.
            table.folder_layers[folder.substr(4)] = layer;
        }
    }
    return table;
}

std::vector<std::string> layer_violations(const LayerTable& table, const std::filesystem::path& source_root) {
    std::vector<std::string> violations;
    for (const std::filesystem::path& file : source_files(source_root))
        check_file(table, source_root, file, violations);
    return violations;
}

}  // namespace zoo::testing

/*
 * Turns placed animals into one JSON object and back into a list. Writing uses up the list it is
 * given. Reading checks each entry for shape, species and position in turn, and a failed check
 * logs and drops that entry alone, so one bad animal does not cost the others.
 */
#include "animals/animal_data.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"

namespace zoo {

engine::Json animal_data_block(std::vector<SavedAnimal> animals) {
    engine::Json block = engine::Json::object();
    // Of two animals with the same id, the later one replaces the earlier under the shared key.
    for (SavedAnimal& animal : animals) block[std::to_string(animal.id)] = std::move(animal.entry);
    return block;
}

std::vector<SavedAnimal> read_animal_data(const engine::Json& block, const ContentManager& catalogue) {
    std::vector<SavedAnimal> animals;
    if (!block.is_object()) {
        // A null block gives an empty list without a log line; other non-objects are logged first.
        if (!block.is_null())
            engine::log_line("save: animalData is not an object: " + engine::json_preview(block));
        return animals;
    }
    for (const auto& [key, entry] : block.items()) {
        const std::string context = "save: animal " + engine::text_preview(key);
        if (!entry.is_object()) {
            engine::log_line(context + " is not an object, skipped");
            continue;
        }
        const std::string path = engine::read_or<std::string>(entry, "animal_res", "", context);
        const auto* species = catalogue.find_by_path<animal_resource>(path);
        if (!species) {
            engine::log_line(context + ": no species " + engine::text_preview(path) + ", skipped");
            continue;
        }
        const std::optional<double> x =
            entry.contains("x_pos") ? engine::to_real(entry["x_pos"]) : std::nullopt;
        const std::optional<double> y =
            entry.contains("y_pos") ? engine::to_real(entry["y_pos"]) : std::nullopt;
        if (!x || !y) {
            engine::log_line(context + ": no position, skipped");
            continue;
        }
        // The id comes from the entry's own field, not from its key. Truncation goes toward zero,
        // so -3.7 becomes -3.
        animals.push_back({.id = engine::read_or<int>(entry, "id", 0, context),
                           .entry = entry,
                           .animal_res = species,
                           .position = {std::trunc(*x), std::trunc(*y)}});
    }
    return animals;
}

}  // namespace zoo

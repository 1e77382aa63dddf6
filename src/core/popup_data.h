#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zoo {

class animal_resource;
class milestone_resource;

// What a named popup shows: "AnimalInfo" a species, "Advancement" the zoo level reached,
// "ExpeditionResults" the species an expedition found.
struct PopupData {
    const animal_resource* resource = nullptr;
    const milestone_resource* milestone = nullptr;
    std::vector<const animal_resource*> expedition_results;
};

// Handed back to the asker's callback when the player confirms.
using ConfirmationData = nlohmann::ordered_json;
using ConfirmationCallback = std::function<void(const ConfirmationData&)>;

}  // namespace zoo

/*
 * Converts lake outlines to the save's waterData block and back. Lakes and their points are both
 * read through engine::numbered_items(). A bad coordinate is kept as NaN rather than dropped, and
 * WaterManager::restore_water_body() then refuses that lake.
 */
#include "world/water/water_data.h"

#include <limits>
#include <string>
#include <string_view>

namespace zoo {

namespace {

constexpr std::string_view kContext = "waterData";

double coordinate(const engine::Json& point, const char* key) {
    // A point that is not an object is treated like one with a missing key: both give NaN.
    const auto field = point.is_object() ? point.find(key) : point.end();
    const std::optional<double> value = field == point.end() ? std::nullopt : engine::json_as<double>(*field);
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

engine::Json water_data_block(std::span<const SavedLake> lakes) {
    // With no lakes the block is still an object, just an empty one.
    engine::Json block = engine::Json::object();
    for (std::size_t lake = 0; lake < lakes.size(); ++lake) {
        engine::Json points = engine::Json::object();
        for (std::size_t i = 0; i < lakes[lake].size(); ++i)
            points[std::to_string(i + 1)] = {{"x_pos", lakes[lake][i].x}, {"y_pos", lakes[lake][i].y}};
        block[std::to_string(lake + 1)] = std::move(points);
    }
    return block;
}

std::vector<SavedLake> read_water_data(const engine::Json& block) {
    std::vector<SavedLake> lakes;
    for (const engine::NumberedItem& lake : engine::numbered_items(block, kContext)) {
        // Added before its points are read, so an entry without points still yields an empty
        // outline, which is too short to become a lake.
        SavedLake& points = lakes.emplace_back();
        for (const engine::NumberedItem& point : engine::numbered_items(*lake.value, kContext))
            points.push_back({coordinate(*point.value, "x_pos"), coordinate(*point.value, "y_pos")});
    }
    return lakes;
}

}  // namespace zoo

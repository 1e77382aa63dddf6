/*
 * Writes settings as text, parses them and expects an equal value, once with many fields changed
 * and once with no sound levels given.
 */
#include "persistence/settings.h"

#include <gtest/gtest.h>

namespace zoo {
namespace {

TEST(SettingsText, ReadsBackAsWritten) {
    Settings changed;
    changed.bus_levels_db = {-12.0, 0.0, -80.0};
    changed.is_debug_mode = true;
    changed.first_time_expedition = false;
    changed.camera_sensitivity = 0.75;
    changed.zoom_sensitivity_multiplier = 1.25;
    changed.has_unlocked_new_game_plus = true;
    changed.ui_scale_index = 5;
    changed.language = "pt";
    EXPECT_EQ(parse_settings(settings_text(changed)), changed);

    // The levels are left unset, so the text has to carry their absence instead of a number.
    Settings without_levels;
    without_levels.ui_scale_index = 0;
    EXPECT_EQ(parse_settings(settings_text(without_levels)), without_levels)
        << "a missing level stays missing";
}

}  // namespace
}  // namespace zoo

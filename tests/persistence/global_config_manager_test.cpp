#include "persistence/global_config_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/file_io.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

class GlobalConfigManagerTest : public testing::GameFixture {
  protected:
    std::filesystem::path config_file() const { return user_root() / GlobalConfigManager::kConfigFile; }

    void write_config(const engine::Json& config) const {
        ASSERT_TRUE(engine::write_file_atomic(config_file(), config.dump()));
    }

    engine::Json read_config() const {
        return engine::Json::parse(engine::read_file(config_file()).value_or("null"));
    }
};

// Sets a variable of the process environment for the test's length.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(GlobalConfigManagerTest, FirstStartWritesTheDefaultsInTheSystemLanguage) {
    const ScopedEnvironment all("LC_ALL", "pt.UTF-8");
    global_config_manager().load_config();

    EXPECT_EQ(translator().locale(), "pt");
    const engine::Json config = read_config();
    EXPECT_EQ(config["language"], "pt");
    EXPECT_EQ(config["is_debug_mode"], false);
    EXPECT_EQ(config["first_time_expedition"], true);
    EXPECT_EQ(config["camera_sensitivity"], 1.0);
    EXPECT_FALSE(config.contains("ui_scale_index")) << "the default scaling";
    EXPECT_EQ(config.begin().key(), "audio_bus_master_level");
}

TEST_F(GlobalConfigManagerTest, ASystemLocaleWithARegionMatchesNoBareLanguage) {
    const ScopedEnvironment all("LC_ALL", "pt_BR.UTF-8");
    EXPECT_EQ(system_locale_code(), "pt_BR");
    global_config_manager().load_config();
    EXPECT_EQ(translator().locale(), "en");
}

TEST_F(GlobalConfigManagerTest, SavedSettingsAreApplied) {
    write_config({{"audio_bus_master_level", -12.7},
                  {"audio_bus_soundscape_level", -3.0},
                  {"audio_bus_music_level", -6.2},
                  {"is_debug_mode", true},
                  {"first_time_expedition", false},
                  {"camera_sensitivity", 1.5},
                  {"zoom_sensitivity_multiplier", 0.5},
                  {"has_unlocked_new_game_plus", true},
                  {"ui_scale_index", 3.0},
                  {"language", "pt"}});
    global_config_manager().load_config();

    const GameManager& game = game_manager();
    EXPECT_TRUE(game.is_debug_mode);
    EXPECT_FALSE(game.first_time_expedition);
    EXPECT_DOUBLE_EQ(game.global_sensitivity_multiplier, 1.5);
    EXPECT_DOUBLE_EQ(game.zoom_sensitivity_multiplier, 0.5);
    EXPECT_TRUE(game.has_unlocked_new_game_plus);
    EXPECT_EQ(global_config_manager().ui_scale_index, 3);
    EXPECT_EQ(translator().locale(), "pt");
    EXPECT_DOUBLE_EQ(audio_mixer().bus_volume_db("Master"), -12.0) << "levels are cut to whole decibels";
}

TEST_F(GlobalConfigManagerTest, SavingKeepsWhatWasLoaded) {
    write_config({{"audio_bus_master_level", -4.0},
                  {"audio_bus_soundscape_level", 0.0},
                  {"audio_bus_music_level", 0.0},
                  {"camera_sensitivity", 2.0},
                  {"ui_scale_index", 1},
                  {"language", "pt"}});
    global_config_manager().load_config();
    global_config_manager().save_config();

    const engine::Json config = read_config();
    EXPECT_EQ(config["audio_bus_master_level"], -4.0);
    EXPECT_EQ(config["camera_sensitivity"], 2.0);
    EXPECT_EQ(config["ui_scale_index"], 1);
    EXPECT_EQ(config["language"], "pt");
}

TEST_F(GlobalConfigManagerTest, AnEmptyOrBrokenFileIsReplacedByTheDefaults) {
    for (const char* text : {"{}", "{\"language\": ", "[1, 2]"}) {
        ASSERT_TRUE(engine::write_file_atomic(config_file(), text));
        engine::LogCapture log;
        global_config_manager().load_config();
        EXPECT_EQ(log.count("Error loading config file"), 1) << text;
        EXPECT_TRUE(read_config().contains("language")) << text;
    }
}

}  // namespace
}  // namespace zoo

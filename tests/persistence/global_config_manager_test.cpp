/*
 * Checks what loading the settings file does to the audio buses, the display, the translator and
 * the game manager, and what becomes of the file itself. A table of cases covers missing, valid,
 * partly wrong and unreadable files: each case sets the system locale, the window and the bus
 * levels, writes its file, loads it once and compares the result. Single tests then cover a second
 * load, saving after loading, and the point of the scene's start-up at which the settings take
 * effect. The locale comes from the process environment, which ScopedEnvironment changes and puts
 * back.
 */
#include "persistence/global_config_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/new_zoo.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

// Sets a variable of the process environment for the test's length.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // A copy would restore the variable a second time, at the end of its own life.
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
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor restores with unsetenv; a
    // variable set to an empty text is a different case and gets that text back.
    std::optional<std::string> old_;
};

class GlobalConfigManagerTest : public testing::GameFixture {
  protected:
    std::filesystem::path config_file() const { return user_root() / GlobalConfigManager::kConfigFile; }

    void write_config(const engine::Json& config) const { write_config_text(config.dump()); }
    // Takes raw text so that a test can also write what is not valid JSON. A failed write ends
    // only this helper, not the test that called it.
    void write_config_text(const std::string& text) const {
        ASSERT_TRUE(engine::write_file_atomic(config_file(), text));
    }

    engine::Json read_config() const {
        // A missing file reads as a JSON null, since parsing an empty text would throw.
        return engine::Json::parse(engine::read_file(config_file()).value_or("null"));
    }
};

// A file as the game writes it, with `patch` merged in (a null value removes its key).
std::string settings_file_with(const engine::Json& patch = engine::Json::object()) {
    // These values differ from the defaults and from the levels set before loading, so a test can
    // tell a value that was applied from one that was left alone. For instance, the scale step is
    // 3 here and 2 by default on the large screen, and the sensitivity is 1.5 instead of 1.0.
    engine::Json config = {{"audio_bus_master_level", -2.0},
                           {"audio_bus_soundscape_level", -3.0},
                           {"audio_bus_music_level", -6.0},
                           {"is_debug_mode", true},
                           {"first_time_expedition", false},
                           {"camera_sensitivity", 1.5},
                           {"zoom_sensitivity_multiplier", 0.5},
                           {"has_unlocked_new_game_plus", true},
                           {"ui_scale_index", 3},
                           {"language", "pt"}};
    config.merge_patch(patch);
    return config.dump();
}

// What becomes of the settings file.
enum class FileAfter {
    // The file still holds exactly the text that the test wrote, even where loading clamped or
    // replaced a value.
    KEPT,
    WRITTEN,  // holds the settings now in force
    // The only outcome that goes with an error line in the log.
    REMOVED,
};

// One row of the table: the name, the file and the system locale go in, and the fields from
// master_db on are what must hold after loading. Rows are filled by position, so a new field has
// to be added to every row in the same place.
struct SettingsCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<std::string> file;  // none: there is no file
    const char* system_locale;
    double master_db;
    double soundscape_db;
    double music_db;
    int ui_scale_index;
    const char* locale;
    bool is_debug_mode;
    double camera_sensitivity;
    FileAfter file_after;
};

// The buses' levels before the file is read; a bus whose level the file lacks keeps its own.
constexpr double kMasterBefore = -4.0;
// The three levels differ from one another and from those in settings_file_with, so a bus that
// kept its level cannot be taken for one that was set, nor for another bus.
constexpr double kSoundscapeBefore = -8.0;
constexpr double kMusicBefore = -16.0;
// The display is 1920 x 1080: every step fits and the default scaling is step 2.
constexpr engine::Vec2 kLargeScreen{1920, 1080};

// For depth 2 this gives [[]], which is well-formed at any depth, so only the nesting can be the
// reason for refusing it.
std::string nested_lists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string oversized_file() {
    // The spaces stand between two tokens, so the JSON stays valid and only its size counts
    // against it. The other characters come to 18, which puts the file 18 bytes past the limit.
    return "{\"language\": \"pt\"" + std::string(GlobalConfigManager::kMaxConfigBytes, ' ') + "}";
}

// Levels are cut towards zero, so -12.7 gives -12 and 0.9 gives 0, and they are held between -80
// and 6. A wrong value affects only its own setting: in WrongTypesGiveTheDefaults the soundscape
// and music levels still apply. The system locale counts only when the file as a whole gives
// nothing, as with no file, an empty object or a broken one; a bad language inside a usable file
// gives English, even under pt_BR.
const SettingsCase kSettingsCases[] = {
    {"FirstRunTakesTheSystemLanguage", std::nullopt, "pt.UTF-8", kMasterBefore, kSoundscapeBefore,
     kMusicBefore, 2, "pt", false, 1.0, FileAfter::WRITTEN},
    {"FirstRunTakesTheLanguageOfARegionalLocale", std::nullopt, "pt_BR.UTF-8", kMasterBefore,
     kSoundscapeBefore, kMusicBefore, 2, "pt", false, 1.0, FileAfter::WRITTEN},
    {"FirstRunWithAnUnknownLanguageIsEnglish", std::nullopt, "de_DE.UTF-8", kMasterBefore, kSoundscapeBefore,
     kMusicBefore, 2, "en", false, 1.0, FileAfter::WRITTEN},
    {"SavedSettingsAreApplied", settings_file_with(), "de_DE", -2, -3, -6, 3, "pt", true, 1.5,
     FileAfter::KEPT},
    {"LevelsAreCutToWholeDecibels",
     settings_file_with({{"audio_bus_master_level", -12.7}, {"audio_bus_music_level", 0.9}}), "de_DE", -12,
     -3, 0, 3, "pt", true, 1.5, FileAfter::KEPT},
    {"AMissingLevelKeepsItsBusAndTheRestIsApplied", settings_file_with({{"audio_bus_master_level", nullptr}}),
     "de_DE", kMasterBefore, -3, -6, 3, "pt", true, 1.5, FileAfter::KEPT},
    {"LevelsAreClampedToTheirRange",
     settings_file_with({{"audio_bus_master_level", 1e308}, {"audio_bus_soundscape_level", -1e308}}), "de_DE",
     6, -80, -6, 3, "pt", true, 1.5, FileAfter::KEPT},
    {"AScaleStepPastTheTableIsClamped", settings_file_with({{"ui_scale_index", 9}}), "de_DE", -2, -3, -6, 5,
     "pt", true, 1.5, FileAfter::KEPT},
    {"AScaleStepIsCutToAWholeStep", settings_file_with({{"ui_scale_index", 1.9}}), "de_DE", -2, -3, -6, 1,
     "pt", true, 1.5, FileAfter::KEPT},
    {"NoScaleStepGivesTheDefaultScaling", settings_file_with({{"ui_scale_index", nullptr}}), "de_DE", -2, -3,
     -6, 2, "pt", true, 1.5, FileAfter::KEPT},
    {"SensitivitiesAreClampedToTheirRange", settings_file_with({{"camera_sensitivity", 0.0}}), "de_DE", -2,
     -3, -6, 3, "pt", true, 0.1, FileAfter::KEPT},
    {"WrongTypesGiveTheDefaults",
     settings_file_with({{"audio_bus_master_level", "loud"},
                         {"is_debug_mode", "yes"},
                         {"camera_sensitivity", "fast"},
                         {"ui_scale_index", "big"},
                         {"language", 42}}),
     "pt_BR", kMasterBefore, -3, -6, 2, "en", false, 1.0, FileAfter::KEPT},
    {"AnUnknownLanguageIsEnglish", settings_file_with({{"language", "fr"}}), "pt_BR", -2, -3, -6, 3, "en",
     true, 1.5, FileAfter::KEPT},
    {"ALanguageThatIsNoCodeIsEnglish", settings_file_with({{"language", std::string(500, 'p')}}), "pt_BR", -2,
     -3, -6, 3, "en", true, 1.5, FileAfter::KEPT},
    {"AnEmptyObjectIsLikeABrokenFile", "{}", "pt_BR", kMasterBefore, kSoundscapeBefore, kMusicBefore, 2, "pt",
     false, 1.0, FileAfter::REMOVED},
    {"GarbageIsRemoved", "\x01\xff settings? {", "de_DE", kMasterBefore, kSoundscapeBefore, kMusicBefore, 2,
     "en", false, 1.0, FileAfter::REMOVED},
    {"AListIsRemoved", "[1, 2]", "de_DE", kMasterBefore, kSoundscapeBefore, kMusicBefore, 2, "en", false, 1.0,
     FileAfter::REMOVED},
    {"ANumberOutOfRangeIsRemoved", R"({"audio_bus_master_level": 1e400})", "de_DE", kMasterBefore,
     kSoundscapeBefore, kMusicBefore, 2, "en", false, 1.0, FileAfter::REMOVED},
    {"DeepNestingIsRemoved", R"({"language": )" + nested_lists(70'000) + "}", "de_DE", kMasterBefore,
     kSoundscapeBefore, kMusicBefore, 2, "en", false, 1.0, FileAfter::REMOVED},
    {"AnOversizedFileIsReplaced", oversized_file(), "de_DE", kMasterBefore, kSoundscapeBefore, kMusicBefore,
     2, "en", false, 1.0, FileAfter::WRITTEN},
};

// Joins the game fixture with gtest's parameter interface, so that every row runs in a fixture of
// its own.
class SettingsTable : public GlobalConfigManagerTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsTable, LoadingAppliesWhatTheFileHolds) {
    const SettingsCase& c = GetParam();
    const ScopedEnvironment locale("LC_ALL", c.system_locale);
    // The size has to be set before loading, because the default scale step depends on it: step 2
    // here, but step 0 in a 1280 x 720 window.
    display_manager().on_window_resized(kLargeScreen);
    // Loading leaves a bus alone when the file has no usable level for it, so each bus needs a
    // known level first.
    audio_mixer().set_bus_volume_db("Master", kMasterBefore);
    audio_mixer().set_bus_volume_db("Soundscape", kSoundscapeBefore);
    audio_mixer().set_bus_volume_db("MusicMaster", kMusicBefore);
    if (c.file) write_config_text(*c.file);

    engine::LogCapture log;
    global_config_manager().load_config();

    EXPECT_DOUBLE_EQ(audio_mixer().bus_volume_db("Master"), c.master_db);
    EXPECT_DOUBLE_EQ(audio_mixer().bus_volume_db("Soundscape"), c.soundscape_db);
    EXPECT_DOUBLE_EQ(audio_mixer().bus_volume_db("MusicMaster"), c.music_db);
    EXPECT_EQ(display_manager().ui_scale_index(), c.ui_scale_index);
    EXPECT_EQ(display_manager().content_scale_factor(), DisplayManager::possible_scales.at(c.ui_scale_index));
    EXPECT_EQ(translator().locale(), c.locale);
    EXPECT_EQ(game_manager().is_debug_mode, c.is_debug_mode);
    EXPECT_DOUBLE_EQ(game_manager().global_sensitivity_multiplier, c.camera_sensitivity);

    // A missing or an oversized file is not reported with this line, although both lead to the
    // defaults.
    EXPECT_EQ(log.count("Error loading config file"), c.file_after == FileAfter::REMOVED ? 1 : 0);
    switch (c.file_after) {
        case FileAfter::KEPT:
            // Compares optional texts, so a file that has vanished fails here as well as one that
            // has changed.
            EXPECT_EQ(engine::read_file(config_file(), GlobalConfigManager::kMaxConfigBytes), c.file);
            break;
        case FileAfter::WRITTEN: {
            const engine::Json written = read_config();
            // The file gets the resolved language code, such as pt for pt_BR.UTF-8, and not the
            // locale's own text.
            EXPECT_EQ(written["language"], c.locale);
            EXPECT_EQ(written["ui_scale_index"], c.ui_scale_index);
            EXPECT_EQ(written["audio_bus_master_level"], c.master_db);
            break;
        }
        case FileAfter::REMOVED:
            EXPECT_FALSE(std::filesystem::exists(config_file()));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsTable, ::testing::ValuesIn(kSettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& param_info) {
                             return param_info.param.name;
                         });

TEST_F(GlobalConfigManagerTest, FirstStartWritesTheDefaultsInTheSystemLanguage) {
    const ScopedEnvironment all("LC_ALL", "pt.UTF-8");
    global_config_manager().load_config();

    EXPECT_EQ(translator().locale(), "pt");
    const engine::Json config = read_config();
    EXPECT_EQ(config["language"], "pt");
    EXPECT_EQ(config["is_debug_mode"], false);
    EXPECT_EQ(config["first_time_expedition"], true);
    EXPECT_EQ(config["camera_sensitivity"], 1.0);
    EXPECT_EQ(config["ui_scale_index"], 0) << "a 1280 x 720 window keeps the first step";
    EXPECT_EQ(config.begin().key(), "audio_bus_master_level");
}

// The first load writes pt to the file, and the second takes it from there, so de_DE has no say
// any more. The two environment objects are undone in reverse order, which brings back the value
// from before the test.
TEST_F(GlobalConfigManagerTest, TheFirstRunsLanguageLastsIntoTheNextRead) {
    const ScopedEnvironment all("LC_ALL", "pt_BR.UTF-8");
    global_config_manager().load_config();
    const ScopedEnvironment other("LC_ALL", "de_DE.UTF-8");
    global_config_manager().load_config();
    EXPECT_EQ(translator().locale(), "pt");
}

// Goes through the settings that the table does not check, such as the expedition flag and the
// zoom multiplier. The scale step is written as 3.0 and still read as step 3, and it applies
// although the window was not enlarged, where the default would be step 0.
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
    EXPECT_EQ(display_manager().ui_scale_index(), 3);
    EXPECT_EQ(translator().locale(), "pt");
    EXPECT_DOUBLE_EQ(audio_mixer().bus_volume_db("Master"), -12.0) << "levels are cut to whole decibels";
}

// The file leaves out some settings on purpose of no matter to this test; those it does check must
// pass through loading and saving unchanged. The master level is a whole number, as a fraction
// would be cut on loading.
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

using SettingsStartUpTest = testing::GameSceneFixture;

// Entering the zoo must not touch the scale yet; the settings arrive with finish_start_up and
// change it exactly once. Step 4 stands for a factor of 1.6, and the large window is set before
// the counter is connected, so that resizing is not counted.
TEST_F(SettingsStartUpTest, TheStartUpTailAppliesTheSavedSettings) {
    display_manager().on_window_resized(kLargeScreen);
    ASSERT_TRUE(engine::write_file_atomic(user_root() / GlobalConfigManager::kConfigFile,
                                          settings_file_with({{"ui_scale_index", 4}})));
    int scale_changes = 0;
    const engine::Connection changed = display_manager().ui_scale_changed.connect([&] { ++scale_changes; });
    enter_new_zoo();
    EXPECT_EQ(scale_changes, 0);
    finish_start_up();

    EXPECT_EQ(display_manager().ui_scale_index(), 4);
    EXPECT_DOUBLE_EQ(display_manager().content_scale_factor(), 1.6);
    EXPECT_EQ(scale_changes, 1);
    EXPECT_DOUBLE_EQ(audio_mixer().bus_volume_db("Master"), -2.0);
    EXPECT_EQ(translator().locale(), "pt");
}

}  // namespace
}  // namespace zoo

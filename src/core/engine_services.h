#pragma once

#include <string>
#include <string_view>

namespace engine {
class AudioMixer;
class GameClock;
class InputRouter;
class Random;
class SystemClock;
class Translator;
class UserFolders;
}  // namespace engine

namespace zoo {

// The engine's facilities that the whole game shares, one of each, owned by the services owner.
engine::GameClock& game_clock();
engine::Random& rng();
engine::SystemClock& system_clock();
const engine::UserFolders& user_folders();
engine::Translator& translator();
engine::AudioMixer& audio_mixer();
engine::InputRouter& input_router();

// The text of `key` in the player's language.
const std::string& tr(std::string_view key);

}  // namespace zoo

#pragma once

namespace zoo {

// The actions of an animal sprite sheet, two frames each but for the one frame of death.
enum class AnimalAction { STANDING, WALKING, EATING, RESTING, SWIMMING, DEAD };

// The row of a pair: walking up the screen, seen from behind at three quarters, or walking down it,
// seen from the front. Either way the animal faces left; the game mirrors it for the right.
enum class AnimalFacing { AWAY, TOWARDS };

struct AnimalPose {
    AnimalAction action = AnimalAction::STANDING;
    int frame = 0;  // 0 or 1
    AnimalFacing facing = AnimalFacing::TOWARDS;
};

// Standing 0-1, walking 2-3, eating 4-5, resting 6-7, swimming 8-9, dead 10.
inline constexpr int kAnimalSheetColumns = 11;

constexpr AnimalPose pose_of_column(int column, AnimalFacing facing) {
    return {static_cast<AnimalAction>(column / 2), column % 2, facing};
}

}  // namespace zoo

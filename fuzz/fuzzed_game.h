#pragma once

// The game services for a fuzzing process: made on the first call and kept until the process ends, over
// a temporary user folder, with a fixed seed and wall clock, and with the log silenced (the readers log
// every problem they meet, and fuzzing meets many).
namespace zoo::fuzz {

void start_fuzzed_game();

}  // namespace zoo::fuzz

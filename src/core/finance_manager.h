#pragma once

namespace zoo {

// The money account with its monthly records and loans.
class FinanceManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo

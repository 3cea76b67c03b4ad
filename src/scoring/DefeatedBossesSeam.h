#pragma once

// The boss progression is not in the game yet. When it arrives, ResetAllBossesDefeated calls
// DefeatedBosses::ResetAllBossesDefeated(); until then no boss can have been defeated, so there is
// nothing to clear.
class DefeatedBossesSeam {
  public:
    static void ResetAllBossesDefeated();
};

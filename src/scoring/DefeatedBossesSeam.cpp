/*
 * The reset has an empty body, so calling it changes no state.
 */
#include "scoring/DefeatedBossesSeam.h"

void DefeatedBossesSeam::ResetAllBossesDefeated() {}

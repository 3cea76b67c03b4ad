/*
 * Hands the reset over to Score once, when this object starts.
 */
#include "bosses/ResetBossesFromPrevVersion.h"

#include "scoring/Score.h"

void ResetBossesFromPrevVersion::Start() { Score::ResetBossesFromPreviousVersion(); }

/*
 * Destroys its own object when BossBtnToggler reports the button locked. The number of games left
 * is ignored, so any value removes the object.
 */
#include "scoring/HideUntilNumGames.h"

#include "bosses/BossBtnToggler.h"
#include "engine/core/World.h"

void HideUntilNumGames::OnEnable() {
    _subs.Add(BossBtnToggler::OnLockedUntilNumGames,
              [this](int gamesLeft) { LockedUntilNumGamesHandler(gamesLeft); });
}

void HideUntilNumGames::OnDisable() { _subs.Clear(); }

void HideUntilNumGames::LockedUntilNumGamesHandler(int /*gamesLeft*/) { Destroy(gameObject()); }

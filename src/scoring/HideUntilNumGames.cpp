#include "scoring/HideUntilNumGames.h"

#include "engine/core/World.h"
#include "scoring/BossWidgetsSeam.h"

void HideUntilNumGames::OnEnable() {
    BossWidgetsSeam::ListenToLockedUntilNumGames(
        _subs, [this](int gamesLeft) { LockedUntilNumGamesHandler(gamesLeft); });
}

void HideUntilNumGames::OnDisable() { _subs.Clear(); }

void HideUntilNumGames::LockedUntilNumGamesHandler(int /*gamesLeft*/) { Destroy(gameObject()); }

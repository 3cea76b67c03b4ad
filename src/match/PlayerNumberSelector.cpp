/*
 * Sets the shared single-player flag through two actions registered by name for Invoke.
 */
#include "match/PlayerNumberSelector.h"

#include "engine/store/SettingsStore.h"
#include "rally/Player.h"
#include "scoring/Score.h"

PlayerNumberSelector::PlayerNumberSelector() {
    RegisterInvoke("SinglePlayer", &PlayerNumberSelector::SinglePlayer);
    RegisterInvoke("TwoPlayers", &PlayerNumberSelector::TwoPlayers);
}

void PlayerNumberSelector::SinglePlayer() { Player::IsSinglePlayer = true; }

void PlayerNumberSelector::TwoPlayers() {
    // Without this reset, a stored 5 from the last match would still meet a WinScore of 5 in
    // TwoPlayerMiss.
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 0);
    SettingsStore::SetInt(Score::PlayerTwoScoreKey, 0);
    SettingsStore::Save();
    Player::IsSinglePlayer = false;
}

/*
 * Decides once, at Start, whether the stored scores put a player one point from winning, and shows
 * Ui if so; the serve event hides it again.
 */
#include "match/MatchPoints.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/SaturatingInt.h"
#include "match/TwoPlayerMiss.h"
#include "rally/Player.h"
#include "scoring/Score.h"

#include <algorithm>

void MatchPoints::OnEnable() {
    _subs.Add(Player::OnServe, [this] { ServeHandler(); });
}

void MatchPoints::OnDisable() { _subs.Clear(); }

void MatchPoints::Start() {
    if (!Ui) return;
    Ui->SetActive(false);
    if (!TwoPlayerMiss) return;
    int leader = std::max(SettingsStore::GetInt(Score::PlayerOneScoreKey),
                          SettingsStore::GetInt(Score::PlayerTwoScoreKey));
    // With WinScore 5, stored points of 4 and 2 show the display, while 3 and 3 do not.
    if (TwoPlayerMiss->WinScore == SaturatingInt::Add(leader, 1)) Ui->SetActive(true);
}

void MatchPoints::ServeHandler() {
    if (Ui) Ui->SetActive(false);
}

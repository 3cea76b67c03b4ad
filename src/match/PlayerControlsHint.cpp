/*
 * Split-screen input lasts from Awake to OnDestroy, so hiding the hint, at the first serve or in
 * Start at a later point, does not itself end the split.
 */
#include "match/PlayerControlsHint.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "rally/Player.h"
#include "scoring/Score.h"

void PlayerControlsHint::Awake() { Input::SetSplitScreen(true); }

void PlayerControlsHint::OnEnable() {
    _subs.Add(Player::OnServe, [this] { gameObject()->SetActive(false); });
}

void PlayerControlsHint::OnDisable() { _subs.Clear(); }

void PlayerControlsHint::Start() {
    // Stored scores of 0 and 0 count as a match start; 1 and 0 hide the hint.
    bool matchStart = SettingsStore::GetInt(Score::PlayerOneScoreKey) == 0 &&
                      SettingsStore::GetInt(Score::PlayerTwoScoreKey) == 0;
    if (!matchStart) gameObject()->SetActive(false);
}

void PlayerControlsHint::OnDestroy() { Input::SetSplitScreen(false); }

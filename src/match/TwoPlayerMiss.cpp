/*
 * Reacts to a missed ball by waiting MissDelay and then loading a scene chosen from the stored
 * scores.
 */
#include "match/TwoPlayerMiss.h"

#include "app/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "rally/Ball.h"
#include "scoring/Score.h"

TwoPlayerMiss::TwoPlayerMiss() { RegisterInvoke("FadeOutToScene", &TwoPlayerMiss::FadeOutToScene); }

void TwoPlayerMiss::OnEnable() {
    _subs.Add(Ball::OnMiss, [this] { MissHandler(); });
}

void TwoPlayerMiss::OnDisable() { _subs.Clear(); }

// The delayed call goes by name, so it relies on the registration in the constructor.
void TwoPlayerMiss::MissHandler() { Invoke("FadeOutToScene", MissDelay); }

void TwoPlayerMiss::FadeOutToScene() {
    int one = SettingsStore::GetInt(Score::PlayerOneScoreKey);
    int two = SettingsStore::GetInt(Score::PlayerTwoScoreKey);
    // With WinScore 5, points of 4 and 3 load the next point; 5 and 3 load the winner screen.
    if (one < WinScore && two < WinScore) {
        if (LoadingText) LoadingText->gameObject()->SetActive(false);
        if (SceneLoader) SceneLoader->FadeOutToScene("2players");
    } else if (SceneLoader) {
        SceneLoader->FadeOutToScene("winner2");
    }
}

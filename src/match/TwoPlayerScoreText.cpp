/*
 * Only ever turns the score text on: in Start when the stored scores show an earlier point,
 * otherwise at the first bat hit, whose combo and ball are ignored.
 */
#include "match/TwoPlayerScoreText.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "rally/Ball.h"
#include "scoring/Score.h"

void TwoPlayerScoreText::OnEnable() {
    _subs.Add(Ball::OnHitBat, [this](int combo, Transform* ball) { BallHitBatHandler(combo, ball); });
}

void TwoPlayerScoreText::OnDisable() { _subs.Clear(); }

void TwoPlayerScoreText::BallHitBatHandler(int /*whackcombocouter*/, Transform* /*ball*/) {
    if (Text* text = GetComponent<Text>()) text->SetEnabled(true);
}

void TwoPlayerScoreText::Start() {
    // One nonzero score is enough: 0 and 1 show the text at once, 0 and 0 wait for a hit.
    bool played = SettingsStore::GetInt(Score::PlayerOneScoreKey) != 0 ||
                  SettingsStore::GetInt(Score::PlayerTwoScoreKey) != 0;
    if (Text* text = GetComponent<Text>(); text && played) text->SetEnabled(true);
}

/*
 * Sets its object's Text to the caption and the all-time high score on Score::OnGameOver. The
 * event's arguments are ignored; the value is asked from Score instead.
 */
#include "scoring/GameOverBestScore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "scoring/Score.h"
#include "scoring/ScoreFormat.h"

void GameOverBestScore::Awake() { _text = GetComponent<Text>(); }

void GameOverBestScore::OnEnable() {
    _subs.Add(Score::OnGameOver, [this](int, bool) { GameOverHandler(); });
}

void GameOverBestScore::OnDisable() { _subs.Clear(); }

void GameOverBestScore::GameOverHandler() {
    if (_text) _text->text = Caption + ScoreFormat::Thousands(Score::GetAllTimeHighScore());
}

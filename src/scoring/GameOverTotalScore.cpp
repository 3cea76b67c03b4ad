/*
 * Remembers the latest total reported by TotalScoreCounter and writes it behind the caption at
 * game over; if none was reported, the number is 0.
 */
#include "scoring/GameOverTotalScore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "scoring/Score.h"
#include "scoring/ScoreFormat.h"
#include "scoring/TotalScoreCounter.h"

void GameOverTotalScore::Awake() { _text = GetComponent<Text>(); }

void GameOverTotalScore::OnEnable() {
    _subs.Add(Score::OnGameOver, [this](int, bool) { GameOverHandler(); });
    // A total has to arrive before OnGameOver to reach the caption, because the text is written
    // when that event comes.
    _subs.Add(TotalScoreCounter::OnTotalScoreIncrement, [this](int totalScore) { _totalScore = totalScore; });
}

void GameOverTotalScore::OnDisable() { _subs.Clear(); }

void GameOverTotalScore::GameOverHandler() {
    if (_text) _text->text = Caption + ScoreFormat::Thousands(_totalScore);
}

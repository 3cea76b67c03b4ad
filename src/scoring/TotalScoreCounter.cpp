/*
 * Builds the running total from score updates and stores it at game over, on mission events and on
 * a pause click. Start sets the total from the store, so updates have to come after it or their
 * points are overwritten.
 */
#include "scoring/TotalScoreCounter.h"

#include "app/PauseButton.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"
#include "game/SaturatingInt.h"
#include "missions/MissionEvents.h"
#include "scoring/Score.h"

namespace {
StaticReset::Entry g_reset([] { TotalScoreCounter::OnTotalScoreIncrement.Clear(); });
}

int TotalScoreCounter::GetTotalScore() { return SettingsStore::GetInt(Key); }

void TotalScoreCounter::OnEnable() {
    _subs.Add(Score::OnScoreUpdate, [this](int score) { IncrementTotalScore(score); });
    _subs.Add(Score::OnGameOver, [this](int, bool) { PersistTotalScore(); });
    _subs.Add(MissionEvents::OnMissionEvent, [this](MissionListener*) { PersistTotalScore(); });
    _subs.Add(PauseButton::OnPauseClick, [this] { PersistTotalScore(); });
}

void TotalScoreCounter::OnDisable() { _subs.Clear(); }

void TotalScoreCounter::Start() { _totalScore = GetTotalScore(); }

void TotalScoreCounter::IncrementTotalScore(int score) {
    // The event carries the whole score, not the award, so only the growth is added: scores of 10
    // and then 25 add 10 and 15. Subtracting as long long keeps the difference from overflowing.
    _totalScore = SaturatingInt::Add(_totalScore, (long long)score - _prevScore);
    _prevScore = score;
    OnTotalScoreIncrement.Raise(_totalScore);
}

void TotalScoreCounter::PersistTotalScore() {
    // Another scene may have stored more meanwhile: a smaller total never overwrites a larger one.
    if (_totalScore <= 0 || _totalScore < GetTotalScore()) return;
    SettingsStore::SetInt(Key, _totalScore);
    SettingsStore::Save();
}

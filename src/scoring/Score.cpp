/*
 * Keeps the points of a single-player game or a two-player match, shows them, and stores records
 * and match points. Events subscribed in OnEnable drive it: an award goes through
 * IncrementSinglePlayerScore to UpdateScoreText, which starts UpTickScore repeating until the
 * shown number has caught up. Start must have loaded the old records or match points first, since
 * awards are compared with them. A miss leads to FinishGame, which writes the records and raises
 * OnGameOver, or in a match gives a point. Whether the text shows depends on _showBlockers, a
 * count shared by the hide and show handlers.
 */
#include "scoring/Score.h"

#include "bosses/BossLevel.h"
#include "bosses/DefeatedBosses.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Text.h"
#include "game/SaturatingInt.h"
#include "game/StoredDateTime.h"
#include "game/TimeScopeChecker.h"
#include "missions/MissionEvents.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "rally/SlowMoCollider.h"
#include "revive/ExtraLifeAnimation.h"
#include "revive/ReviveCountdown.h"
#include "scoring/DisableSuperlativeText.h"
#include "scoring/ScoreBonus.h"
#include "scoring/TextHider.h"
#include "wall/WallExploder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
StaticReset::Entry g_reset([] {
    Score::OnNewHighScore.Clear();
    Score::OnGameOver.Clear();
    Score::OnScoreUpdate.Clear();
});

// Registering, starting and cancelling the refresh all go by this name, so they must use the same
// one.
constexpr const char* UpTickScoreName = "UpTickScore";

// The stored record under `recordKey` while the window that began at the date under `dateKey` is
// current; an expired or undated record counts as 0 (it is not erased).
int OldRecord(const char* dateKey, const char* recordKey, bool (*isNewWindow)(int64_t)) {
    std::optional<int64_t> date = StoredDateTime::ParseBinary(SettingsStore::GetString(dateKey));
    if (!date || isNewWindow(*date)) return 0;
    return SettingsStore::GetInt(recordKey);
}
} // namespace

Score::Score() {
    RegisterInvoke(UpTickScoreName, &Score::UpTickScore);
    // ServeHandler invokes this method by the same literal; change both together.
    RegisterInvoke("ShowScoreText", &Score::ShowScoreText);
}

int Score::GetAllTimeHighScore() { return SettingsStore::GetInt(AllTimeHighScoreKey); }

int Score::GetOldDailyRecord() {
    return OldRecord(DailyDateKey, DailyHighScoreKey, &TimeScopeChecker::IsNowNewDay);
}

int Score::GetOldWeeklyRecord() {
    return OldRecord(WeeklyDateKey, WeeklyHighScoreKey, &TimeScopeChecker::IsNowNewWeek);
}

std::string Score::GetScoreKeyForTimeScope(TimeScope timeScope) {
    switch (timeScope) {
    case TimeScope::Today:
        return DailyHighScoreKey;
    case TimeScope::Week:
        return WeeklyHighScoreKey;
    default:
        return AllTimeHighScoreKey;
    }
}

// `oldRecord` is what counted before the game, not what is stored now: a daily 300 whose window
// has expired comes in as 0, so a score of 40 replaces it and restarts the window. An equal score
// writes nothing. The result is the date text written for a day or week record; an all-time record
// is stored too but still returns nothing.
std::optional<std::string> Score::WriteNewRecordIfNeeded(int oldRecord, int newRecord,
                                                         std::string_view recordKey, TimeScope timeScope) {
    if (oldRecord >= newRecord) return std::nullopt;
    SettingsStore::SetInt(recordKey, newRecord);
    if (timeScope == TimeScope::Today || timeScope == TimeScope::Week) {
        // The window restarts from the moment its record was last improved.
        std::string written =
            StoredDateTime::WriteNow(timeScope == TimeScope::Today ? DailyDateKey : WeeklyDateKey);
        SettingsStore::Save();
        return written;
    }
    SettingsStore::Save();
    return std::nullopt;
}

// Raises the event alone: no record is written and no blocker or flag of a Score changes.
void Score::FireOnGameOver(int amount, bool isNewRecord) { OnGameOver.Raise(amount, isNewRecord); }

void Score::ResetBossesFromPreviousVersion() {
    if (SettingsStore::GetString(VersionKey) == VersionVal) return;
    // A fresh store has nothing to delete: that is the normal first run, not news for the terminal.
    bool anyDefeated = DefeatedBosses::IsImpossibleModeDefeated();
    for (Boss boss : EnumValues<Boss>())
        anyDefeated = anyDefeated || DefeatedBosses::IsDefeated(boss);
    if (anyDefeated)
        Log::Warning("DELETING BOSSES FROM PREV VERSION!");
    else
        Log::Message("DELETING BOSSES FROM PREV VERSION!");
    DefeatedBosses::ResetAllBossesDefeated();
    // The marker is written after the reset, so a reset that was cut short is done again at the
    // next call.
    SettingsStore::SetString(VersionKey, VersionVal);
    SettingsStore::Save();
}

void Score::OnEnable() {
    _subs.Add(Ball::OnHitBat, [this](int combo, Transform* ball) { BallHitBatHandler(combo, ball); });
    _subs.Add(Player::OnPlayerServing,
              [this](bool isPlayerOne, GameObject*) { PlayerServingHandler(isPlayerOne); });
    _subs.Add(Player::OnServe, [this] { ServeHandler(); });
    _subs.Add(SlowMoCollider::OnSlowMo, [this] { ShowScoreText(); });
    _subs.Add(ScoreBonus::OnNormalScore, [this](int amount) { AddNormalScore(amount); });
    _subs.Add(ScoreBonus::OnBonusScore, [this](int bonus) { AddBonusScore(bonus); });
    _subs.Add(MissionEvents::OnBallMissAndListenersDone, [this] { FinishGame(); });
    // The two hiding events add a blocker and the three after them take one away, so a new source
    // of hiding needs an event that undoes it.
    _subs.Add(TextHider::OnHideTexts, [this] { HideAndBlockShow(); });
    _subs.Add(WallExploder::OnCanExplode, [this] { HideAndBlockShow(); });
    _subs.Add(DisableSuperlativeText::OnDisableSuperlative, [this] { ShowAndUnblockShow(); });
    _subs.Add(ReviveCountdown::OnReviveCountdownDeactivated, [this] { ShowAndUnblockShow(); });
    _subs.Add(ExtraLifeAnimation::OnExtraLifeAnimationFinished, [this] { ShowAndUnblockShow(); });
    _subs.Add(BossLevel::OnIsBossLevel, [this] { _isBossLevel = true; });
}

void Score::OnDisable() { _subs.Clear(); }

void Score::Start() {
    if (Player::IsSinglePlayer) {
        // These three stay fixed for the whole game, so every award is measured against the
        // records from before it began.
        _oldAllTimeScoreRecord = SettingsStore::GetInt(AllTimeHighScoreKey);
        _oldDailyRecrod = GetOldDailyRecord();
        _oldWeeklyRecord = GetOldWeeklyRecord();
        Log::Message("_oldDailyRecrod: " + std::to_string(_oldDailyRecrod));
        Log::Message("_oldWeeklyRecord: " + std::to_string(_oldWeeklyRecord));
        Log::Message("_oldAllTimeScoreRecord: " + std::to_string(_oldAllTimeScoreRecord));
    } else {
        // A match's points live in the store between scenes: UpTickScore writes them and they are
        // picked up again here.
        _playerOneScore = SettingsStore::GetInt(PlayerOneScoreKey);
        _playerTwoScore = SettingsStore::GetInt(PlayerTwoScoreKey);
        _onePrevScore = _playerOneScore;
        _twoPrevScore = _playerTwoScore;
    }
    _scoreTemplate = Player::IsSinglePlayer ? "{0}" : "{0} - {1}";
    if (ScoreText) _origFontSize = ScoreText->fontSize;
    _newRecord = false;
    // In a match this first refresh shows the loaded points and creates the stored keys if they
    // are absent.
    UpTickScore();
}

// In a match the flag names the player who loses the point on a miss. Player one serving sets it
// to true; after one hit it is false and a miss scores for player one, after a second hit it is
// true again and a miss scores for player two.
void Score::BallHitBatHandler(int /*whackComboCouter*/, Transform* /*ball*/) {
    if (Player::IsSinglePlayer)
        _isPlayerOneTurn = true;
    else
        _isPlayerOneTurn = !_isPlayerOneTurn;
}

void Score::PlayerServingHandler(bool isPlayerOne) { _isPlayerOneTurn = isPlayerOne; }

void Score::ServeHandler() {
    if (Player::IsSinglePlayer) Invoke("ShowScoreText", 0.2f);
}

void Score::ShowScoreText() {
    // The count can drop below zero, for instance when an unblock arrives after FinishGame has
    // zeroed it, hence <= 0 and not == 0.
    if (_showBlockers <= 0 && ScoreText) ScoreText->SetEnabled(true);
}

void Score::HideScoreText() {
    if (ScoreText) ScoreText->SetEnabled(false);
}

void Score::HideAndBlockShow() {
    // After game over the final score has to stay visible, so later requests to hide are ignored.
    if (_isGameOver) return;
    ++_showBlockers;
    HideScoreText();
}

void Score::ShowAndUnblockShow() {
    // With two blockers the first call leaves one and the text stays hidden; the second shows it.
    --_showBlockers;
    ShowScoreText();
}

void Score::ForceShowScore() {
    _showBlockers = 0;
    ShowScoreText();
}

void Score::IncrementSinglePlayerScore(float amount) {
    // The count-up restarts from the full previous total even if it had not got there: at 10 on
    // the way to 30, an award of 5 makes the text go on from 30 to 35.
    _onePrevScore = _playerOneScore;
    // The fraction is cut off and every award is worth at least one point: 2.9 adds 2, while 0.4
    // and 0 add 1.
    _playerOneScore += std::max(int(std::trunc(amount)), 1);
    OnScoreUpdate.Raise(_playerOneScore);
    const std::pair<int, TimeScope> oldRecords[] = {
        {_oldDailyRecrod, TimeScope::Today},
        {_oldWeeklyRecord, TimeScope::Week},
        {_oldAllTimeScoreRecord, TimeScope::AllTime},
    };
    // The event is raised at each award above the old record, not just the first: with a record of
    // 100, totals of 105 and 110 both raise it with 100 as the old value. Beating any one of the
    // three scopes marks the game as a new record.
    for (auto [oldRecord, scope] : oldRecords) {
        if (_playerOneScore > oldRecord) {
            _newRecord = true;
            OnNewHighScore.Raise(oldRecord, _playerOneScore, scope);
        }
    }
}

// The size replaces the one read in Start, and the next refresh applies it. The larger limit is
// tested first because such a score passes the smaller one too.
void Score::ApplyFontSizeRule() {
    if (_playerOneScore >= 10'000'000)
        _origFontSize = HugeScoreFontSize;
    else if (_playerOneScore >= 999'999)
        _origFontSize = BigScoreFontSize;
}

void Score::AddNormalScore(int amount) {
    IncrementSinglePlayerScore(float(amount));
    ApplyFontSizeRule();
    UpdateScoreText();
}

void Score::AddBonusScore(int bonus) {
    if (!Player::IsSinglePlayer) return;
    IncrementSinglePlayerScore(float(bonus));
    ApplyFontSizeRule();
    UpdateScoreText();
}

void Score::UpdateScoreText() {
    if (DisableTicking) {
        std::string text = FillTemplate(_playerOneScore, _playerTwoScore);
        if (ScoreText) {
            ScoreText->text = text;
            ScoreText->fontSize = _origFontSize;
        }
        if (ScoreText2) ScoreText2->text = text;
        return;
    }
    // A difference of 0 gives an unbounded quotient, hence the normal pace.
    float diff = float(_playerOneScore - _onePrevScore);
    // A larger award gets shorter steps so that the whole count stays within
    // MaxTotalTickTimeInSeconds: if that were 1 second, 50 points would tick at most 0.02 seconds
    // apart.
    float rate =
        diff != 0 ? std::min(ScoreTickInSeconds, MaxTotalTickTimeInSeconds / diff) : ScoreTickInSeconds;
    // Each award starts its own repeating refresh, so quick awards count up faster; all end together.
    if (rate > 0)
        InvokeRepeating(UpTickScoreName, 0, rate);
    else
        UpTickScore();
}

void Score::UpTickScore() {
    std::string text;
    if (Player::IsSinglePlayer) {
        // Steps of one cannot pass the total, so equality is enough to stop. From 10 to 13 the
        // refreshes show 11, 12 and 13; the next one cancels the repeat and keeps the text.
        if (_onePrevScore == _playerOneScore) {
            CancelInvoke(UpTickScoreName);
            text = ScoreText ? ScoreText->text : std::string();
        } else {
            ++_onePrevScore;
            text = FillTemplate(_onePrevScore, 0);
        }
    } else {
        text = FillTemplate(_playerOneScore, _playerTwoScore);
        // This refresh repeats for as long as the point lasts: commit only when the points changed, so
        // the store is not flushed to disk many times a second for nothing.
        if (SettingsStore::GetInt(PlayerOneScoreKey) != _playerOneScore ||
            SettingsStore::GetInt(PlayerTwoScoreKey) != _playerTwoScore ||
            !SettingsStore::HasKey(PlayerOneScoreKey) || !SettingsStore::HasKey(PlayerTwoScoreKey)) {
            // Also reached at 0 - 0 when a key is absent, so that both exist from the first
            // refresh on.
            SettingsStore::SetInt(PlayerOneScoreKey, _playerOneScore);
            SettingsStore::SetInt(PlayerTwoScoreKey, _playerTwoScore);
            SettingsStore::Save();
        }
    }
    if (ScoreText) {
        ScoreText->text = text;
        ScoreText->fontSize = _origFontSize;
    }
    if (ScoreText2) ScoreText2->text = text;
}

std::string Score::FillTemplate(int first, int second) const {
    // The template is picked at run time, so fmt cannot check it while compiling. "{0} - {1}" with
    // 3 and 2 gives "3 - 2"; the single-player "{0}" ignores the second number.
    return fmt::format(fmt::runtime(_scoreTemplate), first, second);
}

void Score::FinishGame() {
    Log::Message("Score: FinishGame called");
    if (Player::IsSinglePlayer) {
        // A boss level ends through its own game over (score 0, no record); a second one here would
        // report the fight's points and write them as records.
        if (_isBossLevel) {
            _isGameOver = true;
            return;
        }
        // Without a listener the game does not end here: no record is written and _isGameOver
        // keeps its value.
        if (!OnGameOver.HasListeners()) return;
        // The records are stored before the event is raised, so listeners that read the store at
        // game over find the new values.
        WriteNewRecordIfNeeded(_oldDailyRecrod, _playerOneScore, DailyHighScoreKey, TimeScope::Today);
        WriteNewRecordIfNeeded(_oldWeeklyRecord, _playerOneScore, WeeklyHighScoreKey, TimeScope::Week);
        WriteNewRecordIfNeeded(_oldAllTimeScoreRecord, _playerOneScore, AllTimeHighScoreKey,
                               TimeScope::AllTime);
        OnGameOver.Raise(_playerOneScore, _newRecord);
        // A listener of OnGameOver may still hide the text while the event runs. Setting the flag
        // and zeroing the blockers afterwards undoes that and shows the final score.
        _isGameOver = true;
        _showBlockers = 0;
        ShowScoreText();
        return;
    }
    // Two players: the miss gives the point to the player who did not have to hit.
    if (_isPlayerOneTurn) {
        _twoPrevScore = _playerTwoScore;
        _playerTwoScore = SaturatingInt::Add(_playerTwoScore, 1);
    } else {
        _onePrevScore = _playerOneScore;
        _playerOneScore = SaturatingInt::Add(_playerOneScore, 1);
    }
    // This starts the refresh that both shows the new point and stores it.
    UpdateScoreText();
}

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/TimeScope.h"

#include <optional>
#include <string>
#include <string_view>

class Text;
class Transform;

// The score of the game in progress with its up-ticking display, the player's daily, weekly and
// all-time records, and the points of a two-player match on one device.
class Score : public Behaviour {
    SMASHWALL_COMPONENT(Score)
  public:
    Score();

    static constexpr const char* AllTimeHighScoreKey = "AllTimeHighScoreKey";
    static constexpr const char* DailyHighScoreKey = "DailyHighScoreKey";
    static constexpr const char* WeeklyHighScoreKey = "WeeklyHighScoreKey";
    static constexpr const char* DailyDateKey = "DailyDateKey";
    static constexpr const char* WeeklyDateKey = "WeeklyDateKey";
    static constexpr const char* LongestComboKey = "longest_combo";
    static constexpr const char* PlayerOneScoreKey = "player_one_score";
    static constexpr const char* PlayerTwoScoreKey = "player_two_score";
    static constexpr const char* VersionKey = "GameVersionKey";
    static constexpr const char* VersionVal = "daily_challanges_0";

    static constexpr int BigScoreFontSize = 250;  // from 999,999 points
    static constexpr int HugeScoreFontSize = 220; // from 10,000,000 points

    using NewHighScoreAction = Event<int, int, TimeScope>;
    using GameOverAction = Event<int, bool>;
    using ScoreUpdateAction = Event<int>;

    // (oldRecord, newRecord, scope): the score has passed the record of that scope as it stood at start.
    static inline NewHighScoreAction OnNewHighScore;
    // (finalScore, didWin): the game has ended; didWin when it beat at least one of its old records.
    static inline GameOverAction OnGameOver;
    // (score): an award raised the single-player score to `score`.
    static inline ScoreUpdateAction OnScoreUpdate;

    // Scene data.
    bool DisableTicking = false;
    float MaxTotalTickTimeInSeconds = 1;
    float ScoreTickInSeconds = 0.05f;
    Text* ScoreText = nullptr;
    Text* ScoreText2 = nullptr; // optional mirror of the display

    static int GetAllTimeHighScore();
    // The stored record while its window is current, else 0.
    static int GetOldDailyRecord();
    static int GetOldWeeklyRecord();
    static std::string GetScoreKeyForTimeScope(TimeScope timeScope);
    // Writes `newRecord` under `recordKey` when it beats `oldRecord`; for Today and Week also the
    // window's date, whose stored text is returned. Flushes what it wrote.
    static std::optional<std::string> WriteNewRecordIfNeeded(int oldRecord, int newRecord,
                                                             std::string_view recordKey, TimeScope timeScope);
    static void FireOnGameOver(int amount, bool isNewRecord);
    static void ResetBossesFromPreviousVersion();

    void ShowScoreText();
    void HideScoreText();
    void HideAndBlockShow();
    void ShowAndUnblockShow();
    void ForceShowScore();
    void AddNormalScore(int amount);
    void AddBonusScore(int bonus);
    void FinishGame();

    int playerOneScore() const { return _playerOneScore; }
    int playerTwoScore() const { return _playerTwoScore; }
    int onePrevScore() const { return _onePrevScore; }
    bool isPlayerOneTurn() const { return _isPlayerOneTurn; }
    bool newRecord() const { return _newRecord; }
    bool isGameOver() const { return _isGameOver; }
    int showBlockers() const { return _showBlockers; }
    int origFontSize() const { return _origFontSize; }
    int oldAllTimeScoreRecord() const { return _oldAllTimeScoreRecord; }
    int oldDailyRecord() const { return _oldDailyRecrod; }
    int oldWeeklyRecord() const { return _oldWeeklyRecord; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void BallHitBatHandler(int whackComboCouter, Transform* ball);
    void PlayerServingHandler(bool isPlayerOne);
    void ServeHandler();
    void IncrementSinglePlayerScore(float amount);
    void ApplyFontSizeRule();
    void UpdateScoreText();
    void UpTickScore();
    std::string FillTemplate(int first, int second) const;

    int _playerOneScore = 0;
    int _playerTwoScore = 0;
    int _onePrevScore = 0;
    int _twoPrevScore = 0;
    bool _isPlayerOneTurn = true;
    std::string _scoreTemplate = "{0}";
    int _origFontSize = 0;
    bool _newRecord = false;
    int _showBlockers = 0;
    bool _isGameOver = false;
    int _oldAllTimeScoreRecord = 0;
    int _oldDailyRecrod = 0;
    int _oldWeeklyRecord = 0;
    bool _isBossLevel = false;
};

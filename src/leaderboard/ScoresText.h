#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/TimeScope.h"
#include "services/LeaderboardScore.h"

#include <string>
#include <string_view>
#include <vector>

class Text;

// The leaderboard screen's status (loading, the error, the list, or the note once the service's own
// screen has opened) and the list itself: the top ten, and the player's own line below them when the
// player ranks lower. Names in right-to-left scripts are reversed, for a renderer that lays text out left
// to right, and every name line is cut to a fixed width.
class ScoresText : public Behaviour {
    SMASHWALL_COMPONENT(ScoresText)
  public:
    static constexpr const char* NameTemplate = "{0}. {1}";
    static constexpr const char* ScoreTemplate = "{0}\n";
    static constexpr const char* UnverifiedMark = "*"; // before a value the server could not check
    static constexpr int MaxListed = 10;
    static constexpr int NameLineUnits = 18; // UTF-16 units of a name line
    static constexpr float AndroidTextDelay = 3.0f;
    static constexpr const char* ArabicRegex = "\\p{IsArabic}";
    static constexpr const char* HebrewRegex = "\\p{IsHebrew}";

    using ShouldHighlightUserAction = Event<>;
    // The player's own line is shown below the top ten.
    static inline ShouldHighlightUserAction OnShouldHighlightUser;

    // Scene data: the status objects, one shown at a time.
    GameObject* Texts = nullptr;
    GameObject* Loading = nullptr;
    GameObject* HighScoreError = nullptr;
    GameObject* AndroidText = nullptr;
    // Status objects of a sign-in and sharing feature that nothing shows; only ever hidden.
    GameObject* SocialLogin = nullptr;
    GameObject* SocialShare = nullptr;
    GameObject* SocialShared = nullptr;
    // Scene data: the columns and the own line's name.
    Text* LeaderBoardNames = nullptr;
    Text* Scores = nullptr;
    Text* PlayerName = nullptr;

    ScoresText();

    // "rank. name", control characters made blanks, right-to-left names reversed, cut to NameLineUnits,
    // then a line break.
    static std::string GetTruncatedFormattedName(const std::string& userName, int rank);
    static bool HasCharsFromRightToLeftLanguage(const std::string& text);
    // The value as listed: marked when the online server stored it unverified.
    static std::string ValueText(const LeaderboardScore& score);
    // Whether any single UTF-16 unit of `text` belongs to the class `langRegex` (ArabicRegex, HebrewRegex).
    static bool HasCharFromLanguage(const std::string& text, std::string_view langRegex);
    // The characters in reverse order.
    static std::string Reverse(const std::string& str);

    void HighScoreFetchedHandler(const LeaderboardScore& userScore,
                                 const std::vector<LeaderboardScore>& topTenScores,
                                 const std::vector<std::string>& userNames);

    void OnEnable() override;
    void OnDisable() override;

  private:
    // `line` (one name line with its line break) cut further, a character at a time, until it fits the
    // width of `column` as drawn there: wide characters fill a line long before NameLineUnits.
    static std::string FitToColumn(Text* column, const std::string& line);
    void HideAll();
    void Show(GameObject* status);
    void ShowAndroidText();
};

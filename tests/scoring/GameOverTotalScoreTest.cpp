// The total-score caption of the game-over panel, filled at game over from the running total of all games.
#include "scoring/ScoringTestWorld.h"

#include "engine/ui/Text.h"
#include "rally/Ball.h"
#include "scoring/GameOverTotalScore.h"
#include "scoring/ScoreBonus.h"
#include "scoring/TotalScoreCounter.h"

class GameOverTotalScoreTest : public ScoringTestWorld {};

TEST_F(GameOverTotalScoreTest, TheCaptionShowsTheNewTotalWithThousandsSeparators) {
    struct Case {
        int storedTotal;
        int points;
        const char* caption;
    };
    // The cases sit around the separators: 995 + 5 reaches 1,000 and gains the first one, and
    // 1234560 + 7 needs two.
    for (Case c : {Case{0, 999, "Total Score: 999"}, Case{995, 5, "Total Score: 1,000"},
                   Case{4000, 5, "Total Score: 4,005"}, Case{1234560, 7, "Total Score: 1,234,567"}}) {
        SCOPED_TRACE(c.caption);
        // The stored total is replaced before each load, so a case does not add to the total of
        // the one before.
        SettingsStore::SetInt(TotalScoreCounter::Key, c.storedTotal);
        LoadHud();
        ScoreBonus::OnNormalScore.Raise(c.points);
        Ball::OnMiss.Raise();
        EXPECT_EQ(hud.gameOver.totalScore->GetComponent<Text>()->text, c.caption);
    }
}

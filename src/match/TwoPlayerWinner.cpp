/*
 * Compares the two stored scores at Start and deactivates its object only when its own player's is
 * strictly lower, so at 5:5 both displays stay.
 */
#include "match/TwoPlayerWinner.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "scoring/Score.h"

void TwoPlayerWinner::Start() {
    int one = SettingsStore::GetInt(Score::PlayerOneScoreKey);
    int two = SettingsStore::GetInt(Score::PlayerTwoScoreKey);
    bool isTwo = PlayerNumber == PlayerNum::PlayerTwo;
    int mine = isTwo ? two : one;
    int other = isTwo ? one : two;
    if (mine < other) gameObject()->SetActive(false);
}

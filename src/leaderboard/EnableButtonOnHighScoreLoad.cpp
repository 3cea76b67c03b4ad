/*
 * Listens while enabled to the fetched and the Android event through one shared lambda. The error
 * event is not handled, so a failed load leaves the button as it was, and nothing here disables
 * it.
 */
#include "leaderboard/EnableButtonOnHighScoreLoad.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "leaderboard/CloudHighScore.h"

void EnableButtonOnHighScoreLoad::OnEnable() {
    auto enable = [this] {
        if (Button) Button->SetInteractable(true);
    };
    _subs.Add(CloudHighScore::OnHighScoreFetched,
              [enable](const LeaderboardScore&, const std::vector<LeaderboardScore>&,
                       const std::vector<std::string>&) { enable(); });
    _subs.Add(CloudHighScore::OnHighScoreAndroid, enable);
}

void EnableButtonOnHighScoreLoad::OnDisable() { _subs.Clear(); }

void EnableButtonOnHighScoreLoad::RemapReferences(const CloneMap& map) { map.Remap(Button); }

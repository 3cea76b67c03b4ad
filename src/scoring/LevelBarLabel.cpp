/*
 * Sets the level label once, at start, from the stored total score or from the first TestScore
 * entry if there is one.
 */
#include "scoring/LevelBarLabel.h"

#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "scoring/LevelsMap.h"
#include "scoring/TotalScoreCounter.h"

#include <string>

void LevelBarLabel::Start() {
    int total = TotalScoreCounter::GetTotalScore();
    if (!TestScore.empty()) {
        Log::Warning("LevelBarLabel: Using Test Score!");
        total = TestScore.front();
    }
    _level = LevelsMap::GetLevelNum(total);
    // A total of 450 has passed 150 and 400, which gives "LVL 3"; from 5000 on the level is 9 and
    // the label "MAX LVL".
    if (Text)
        Text->text = LevelsMap::IsMaxLevel(_level) ? std::string("MAX LVL") : "LVL " + std::to_string(_level);
}

/*
 * Picks the ball's top speed once, in Start, from the level that the total score gives. A forced
 * level replaces that level, and a boss level's own bound overrides both.
 */
#include "rally/BallTopSpeed.h"

#include "bosses/BossLevel.h"
#include "engine/system/Log.h"
#include "scoring/LevelsMap.h"
#include "scoring/TotalScoreCounter.h"

const std::map<int, int> BallTopSpeed::LevelTopSpeeds{{1, 20}, {2, 22}, {3, 24}};

void BallTopSpeed::OnEnable() {
    _subs.Add(BossLevel::OnIsBossLevel, [this] { ForceBossLevelTopSpeed(); });
}

void BallTopSpeed::OnDisable() { _subs.Clear(); }

void BallTopSpeed::Start() {
    _level = LevelsMap::GetLevelNum(TotalScoreCounter::GetTotalScore());
    if (ForceLevel) {
        Log::Warning("ForceLevel is on!");
        _level = ForcedLevel;
    }
    auto it = LevelTopSpeeds.find(_level);
    // Level 2 gives 22; a level missing from the table, such as 0 or 4, gives MaxTopSpeed, 30.
    _topSpeed = it != LevelTopSpeeds.end() ? it->second : MaxTopSpeed;
    // The boss level may have announced itself before this first frame; its bound wins either way.
    if (_isBossLevel) _topSpeed = BossLevelTopSpeed;
}

void BallTopSpeed::ForceBossLevelTopSpeed() {
    _isBossLevel = true;
    _topSpeed = BossLevelTopSpeed;
}

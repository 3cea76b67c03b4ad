#pragma once
#include "engine/core/Behaviour.h"

#include <map>

// On the ball: the upper bound of its x speed after a hit, from the player's level (or the boss level's
// own bound).
class BallTopSpeed : public Behaviour {
    SMASHWALL_COMPONENT(BallTopSpeed)
  public:
    int BossLevelTopSpeed = 0;
    bool ForceLevel = false;
    int ForcedLevel = 0;

    static constexpr int MaxTopSpeed = 30;
    static const std::map<int, int> LevelTopSpeeds;

    int GetTopSpeed() const { return _topSpeed; }
    int level() const { return _level; }
    void ForceBossLevelTopSpeed();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    int _level = 0;
    int _topSpeed = MaxTopSpeed;
    bool _isBossLevel = false;
};

#pragma once
#include "missions/MissionListener.h"
#include "services/LeaderboardScore.h"

#include <string>
#include <vector>

// Completes when the online high scores are fetched while it listens, whatever they are.
class CalamityRodentMission : public MissionListener {
    SMASHWALL_COMPONENT(CalamityRodentMission)
  public:
    void HandleScoreShare(const LeaderboardScore& userscore,
                          const std::vector<LeaderboardScore>& toptenscores,
                          const std::vector<std::string>& names);
    void BallMissHandler() override;

    void OnEnable() override;
};

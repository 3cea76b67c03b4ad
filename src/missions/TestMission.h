#pragma once
#include "missions/MissionListener.h"

namespace MissionListeners {

// A mission with nothing to watch, made directly for an avatar: the item the banner's test mode shows.
// Never placed in a scene as a real mission.
class TestMission : public MissionListener {
    SMASHWALL_COMPONENT(TestMission)
  public:
    TestMission() = default;
    explicit TestMission(::PlayerAvatar playerAvatar) { PlayerAvatar = playerAvatar; }

    void BallMissHandler() override;
};

} // namespace MissionListeners

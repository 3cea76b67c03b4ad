#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

// A pop-up (an avatar's mission, the gear screen's invitation, the revive offer) that hides itself when
// a MissionPopUpButton is clicked while it is open.
class MissionPopUp : public Behaviour {
    SMASHWALL_COMPONENT(MissionPopUp)
  public:
    ::PlayerAvatar PlayerAvatar = ::PlayerAvatar::PlayerOne;

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

// Parent of the avatars' mission pop-ups: opens the one of a locked avatar the player picked.
class MissionPopUpShower : public Behaviour {
    SMASHWALL_COMPONENT(MissionPopUpShower)
  public:
    void ShowPopUp(PlayerAvatar avatar);

    void OnEnable() override;
    void OnDisable() override;
};

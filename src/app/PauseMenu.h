#pragma once
#include "engine/core/Behaviour.h"

// Shows the pause menu while the game is paused.
class PauseMenu : public Behaviour {
    SMASHWALL_COMPONENT(PauseMenu)
  public:
    GameObject* PauseMenuParent = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

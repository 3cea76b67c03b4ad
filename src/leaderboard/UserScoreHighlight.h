#pragma once
#include "engine/core/Behaviour.h"

// The image behind the player's own line: on while a list with an own line below the top ten is shown.
class UserScoreHighlight : public Behaviour {
    SMASHWALL_COMPONENT(UserScoreHighlight)
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetImage(bool on);
};

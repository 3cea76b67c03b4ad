#pragma once
#include "engine/core/Behaviour.h"

// Signs the local user in to the games service when a control asks for it; logs the outcome.
class GameCenterLogin : public Behaviour {
    SMASHWALL_COMPONENT(GameCenterLogin)
  public:
    void Login();
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"
#include "game/PowerUpsType.h"

class MoveBallToPlaceAndShowAfterMenuIn;

// A menu ball standing for one power-up: it shows only when its power-up is the active one.
class PowerUpBall3D : public Behaviour {
    SMASHWALL_COMPONENT(PowerUpBall3D)
  public:
    bool IsDefaultBall = false;
    PowerUpsType PowerUpType = PowerUpsType::None;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    MoveBallToPlaceAndShowAfterMenuIn* _activator = nullptr;
    EventSubscriptions _subs;
};

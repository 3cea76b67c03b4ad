#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"

// Reports the end of each game (the "gameOver" event and the level's progression) and the goodies pop-up.
class AnalyticsGameOver : public Behaviour {
    SMASHWALL_COMPONENT(AnalyticsGameOver)
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    EventSubscriptions _subs;
};

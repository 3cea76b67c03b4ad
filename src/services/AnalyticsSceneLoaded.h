#pragma once
#include "engine/core/Behaviour.h"

// Reports the scene's name as an event on its first frame.
class AnalyticsSceneLoaded : public Behaviour {
    SMASHWALL_COMPONENT(AnalyticsSceneLoaded)
  public:
    void Start() override;
};

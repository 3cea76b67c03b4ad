#pragma once
#include "engine/core/Behaviour.h"

// Starts the progression analytics on its first frame; without consent it submits nothing.
class AnalyticsInit : public Behaviour {
    SMASHWALL_COMPONENT(AnalyticsInit)
  public:
    void Start() override;
};

#pragma once
#include "engine/core/Behaviour.h"

// Tells the ad service when the application is paused and resumed.
class AdNetworkPause : public Behaviour {
    SMASHWALL_COMPONENT(AdNetworkPause)
  public:
    void OnApplicationPause(bool paused) override;
};

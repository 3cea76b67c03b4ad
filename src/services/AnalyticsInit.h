#pragma once
#include "engine/core/Behaviour.h"

// Starts the progression analytics on its first frame; without consent it submits nothing.
class AnalyticsInit : public Behaviour {
    SMASHWALL_COMPONENT(AnalyticsInit)
  public:
    // Switches the progression reports on or off at once, for an answer changed while the game runs.
    static void ApplyConsent(bool consent);

    void Start() override;
};

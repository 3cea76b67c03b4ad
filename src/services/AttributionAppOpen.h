#pragma once
#include "engine/core/Behaviour.h"

// Reports an app open to the attribution SDK on its first frame, opted in or out by the consent.
class AttributionAppOpen : public Behaviour {
    SMASHWALL_COMPONENT(AttributionAppOpen)
  public:
    static void ReportAppOpen();

    void Start() override;
};

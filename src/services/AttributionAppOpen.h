#pragma once
#include "engine/core/Behaviour.h"

// Reports an app open to the attribution SDK on its first frame, opted in or out by the consent.
class AttributionAppOpen : public Behaviour {
    SMASHWALL_COMPONENT(AttributionAppOpen)
  public:
    static void ReportAppOpen();
    // Opts in or out at once, for an answer changed while the game runs; it reports no app open.
    static void ApplyConsent(bool consent);

    void Start() override;
};

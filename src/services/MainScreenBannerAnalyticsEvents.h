#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"

// Reports whether the home screen had room for the banner.
class MainScreenBannerAnalyticsEvents : public Behaviour {
    SMASHWALL_COMPONENT(MainScreenBannerAnalyticsEvents)
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    EventSubscriptions _subs;
};

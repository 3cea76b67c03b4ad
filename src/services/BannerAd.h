#pragma once
#include "engine/core/Behaviour.h"

// Shows or hides the bottom banner for its screen, and hides it when the game-over controls come up or
// the screen is too short for it.
class BannerAd : public Behaviour {
    SMASHWALL_COMPONENT(BannerAd)
  public:
    bool ShowBanner = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    static void Hide();
};

#pragma once
#include "engine/core/Behaviour.h"

// On screens that must not show a banner: hides it at once and again over the next seconds, so that a
// banner that finishes loading late is still taken away.
class BannerHider : public Behaviour {
    SMASHWALL_COMPONENT(BannerHider)
  public:
    void Awake() override;
    void Start() override;

  private:
    static void Hide();
    Coroutine HideAgain();
};

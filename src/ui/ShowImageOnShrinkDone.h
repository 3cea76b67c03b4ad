#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"

// An image hidden while the menu canvas is still shrinking.
class ShowImageOnShrinkDone : public Behaviour {
    SMASHWALL_COMPONENT(ShowImageOnShrinkDone)
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    EventSubscriptions _subs;
};

#pragma once
#include "engine/core/Behaviour.h"

// On the gear screen: opens the pop-up below it when a locked ball or bat is tapped.
class GoodiesPopUpShower : public Behaviour {
    SMASHWALL_COMPONENT(GoodiesPopUpShower)
  public:
    void ShowPopUp();

    void OnEnable() override;
    void OnDisable() override;
};

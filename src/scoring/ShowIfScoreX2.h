#pragma once
#include "engine/core/Behaviour.h"

// The doubled-points badge: switches its image on when the scene's power-up doubles the points.
class ShowIfScoreX2 : public Behaviour {
    SMASHWALL_COMPONENT(ShowIfScoreX2)
  public:
    void ToggleImage();

    void OnEnable() override;
    void OnDisable() override;
};

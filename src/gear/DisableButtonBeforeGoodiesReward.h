#pragma once
#include "engine/core/Behaviour.h"

// On the goodies pop-up's button: off while the video is asked for, on again if it brings no reward.
class DisableButtonBeforeGoodiesReward : public Behaviour {
    SMASHWALL_COMPONENT(DisableButtonBeforeGoodiesReward)
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetButtonEnabled(bool enabled);
};

#pragma once
#include "engine/core/Behaviour.h"

// A stand-in for the banner's area while laying out a screen; never left in a release scene.
class BannerStub : public Behaviour {
    SMASHWALL_COMPONENT(BannerStub)
  public:
    void Start() override;
};

#pragma once
#include "engine/core/Component.h"

class Image;

// Hides the medal while a mission banner is on screen.
class MedalHider : public Component {
    SMASHWALL_COMPONENT(MedalHider)
  public:
    ::Image* Image = nullptr; // scene data

    void BannerShowHandler();
    void BannerHideHandler(int bannersRemaining);

    void OnEnable() override;
    void OnDisable() override;
};

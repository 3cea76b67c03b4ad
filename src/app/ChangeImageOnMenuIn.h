#pragma once
#include "engine/core/Behaviour.h"

class MenuInAnimationDone;
class Sprite;

// Swaps its image's sprite once its menu has slid in.
class ChangeImageOnMenuIn : public Behaviour {
    SMASHWALL_COMPONENT(ChangeImageOnMenuIn)
  public:
    MenuInAnimationDone* Menu = nullptr;
    const Sprite* NewSprite = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "engine/core/Behaviour.h"

class SceneLoader;

// The publisher logo; its animation ends by calling LoadSplash.
class ZorvLogo : public Behaviour {
    SMASHWALL_COMPONENT(ZorvLogo)
  public:
    ::SceneLoader* SceneLoader = nullptr;

    ZorvLogo();

    void LoadSplash();
};

#pragma once
#include "engine/core/Behaviour.h"

class SceneLoader;

// The yellow screen that covers the prize machine at the end of its show, then fades to the gear screen.
class YellowScreen : public Behaviour {
    SMASHWALL_COMPONENT(YellowScreen)
  public:
    static constexpr const char* GearSceneName = "goodies";

    ::SceneLoader* SceneLoader = nullptr;

    YellowScreen();

    void LoadGoodiesScene(); // called by the animation

    void RemapReferences(const CloneMap& map) override;
};

/*
 * Declares the component that links the pause menu's home event to the scene change.
 */
#pragma once
#include "engine/core/Behaviour.h"

class SceneLoader;

// Leaves a paused game for the home screen.
class HomeScreenLoader : public Behaviour {
    SMASHWALL_COMPONENT(HomeScreenLoader)
  public:
    // Shorter than the loader's default fade of 0.65 seconds, so with that default the menu goes
    // while the fade is still running.
    static constexpr float HideMenuDelay = 0.2f;

    ::SceneLoader* SceneLoader = nullptr;
    GameObject* PauseMenu = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Coroutine GoHome();
};

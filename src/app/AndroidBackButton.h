#pragma once
#include "engine/core/Behaviour.h"

class PauseButton;
class SceneLoader;

// The back key (Escape): quits on the home screen, pauses during play (once, until resumed), and
// elsewhere goes home.
class AndroidBackButton : public Behaviour {
    SMASHWALL_COMPONENT(AndroidBackButton)
  public:
    bool DoQuit = false;
    bool DoPause = false;
    ::SceneLoader* SceneLoader = nullptr;
    ::PauseButton* PauseButton = nullptr;

    bool blockPause() const { return _blockPause; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _blockPause = false;
};

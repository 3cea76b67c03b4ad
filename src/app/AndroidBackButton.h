#pragma once
#include "engine/core/Behaviour.h"

class PauseButton;
class SceneLoader;
class Selectable;

// The back key (Escape, a pad's B or back): closes the topmost open pop-up or panel first
// (BackKeyTarget); otherwise it quits on the home screen, pauses during play, and elsewhere presses the
// screen's own HOME or BACK button (`HomeButton`), or goes home on screens without one.
class AndroidBackButton : public Behaviour {
    SMASHWALL_COMPONENT(AndroidBackButton)
  public:
    bool DoQuit = false;
    bool DoPause = false;
    ::SceneLoader* SceneLoader = nullptr;
    ::PauseButton* PauseButton = nullptr;
    Selectable* HomeButton = nullptr; // the screen's HOME or BACK; in play, the game-over panel's HOME

    bool blockPause() const { return _blockPause; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _blockPause = false;
};

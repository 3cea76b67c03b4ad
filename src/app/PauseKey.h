#pragma once
#include "engine/core/Behaviour.h"

class Button;

// The pause key (a pad's start button) clicks the on-screen pause button, so it pauses exactly when a
// tap on that button would: not while the button is hidden or the game is already paused.
class PauseKey : public Behaviour {
    SMASHWALL_COMPONENT(PauseKey)
  public:
    ::Button* Button = nullptr;

    void Update() override;
    void RemapReferences(const CloneMap& map) override;
};

#pragma once
#include "engine/core/Behaviour.h"

class Selectable;

// Space and Enter press "Play again" (the game-over panel, the new-record screen) while a finger could
// reach it. Enter leaves a shown keyboard focus to press what it is on; Space leaves its own tap to a
// control it lands on.
class PlayAgainKeys : public Behaviour {
    SMASHWALL_COMPONENT(PlayAgainKeys)
  public:
    Selectable* PlayAgain = nullptr; // scene data

    void Update() override;
    void RemapReferences(const CloneMap& map) override;
};

#pragma once
#include "engine/core/Behaviour.h"

class Button;

// Makes a button usable once a leaderboard load has succeeded.
class EnableButtonOnHighScoreLoad : public Behaviour {
    SMASHWALL_COMPONENT(EnableButtonOnHighScoreLoad)
  public:
    ::Button* Button = nullptr; // scene data

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

#pragma once
#include "engine/core/Behaviour.h"

class TwoPlayerMiss;

// Shows the match-point display from the start of a point that can win the match until the serve.
class MatchPoints : public Behaviour {
    SMASHWALL_COMPONENT(MatchPoints)
  public:
    GameObject* Ui = nullptr;
    ::TwoPlayerMiss* TwoPlayerMiss = nullptr;

    void ServeHandler();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

#pragma once
#include "engine/core/Behaviour.h"

// A serve hint: shown until the serve, and only for the player who serves.
class ServeText : public Behaviour {
    SMASHWALL_COMPONENT(ServeText)
  public:
    bool ShowForPlayerOne = true;

    void ServeHandler();
    void PlayerServingHandler(bool isPlayerOne, GameObject* player);

    void OnEnable() override;
    void OnDisable() override;
};

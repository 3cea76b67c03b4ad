#pragma once
#include "engine/core/Component.h"

// Removes its object while the boss button is still locked for a new player.
class HideUntilNumGames : public Component {
    SMASHWALL_COMPONENT(HideUntilNumGames)
  public:
    void LockedUntilNumGamesHandler(int gamesLeft);

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "engine/core/Component.h"

class Text;

// Tells a new player how many games remain before the boss button opens.
class HideUntilNumGamesText : public Component {
    SMASHWALL_COMPONENT(HideUntilNumGamesText)
  public:
    void LockedUntilNumGamesHandler(int gamesLeft);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Text* _text = nullptr;
};

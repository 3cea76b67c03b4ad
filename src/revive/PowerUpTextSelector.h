#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"
#include "game/PowerUpsType.h"

#include <string>
#include <vector>

// Sets its text element to the text of the active power-up.
class PowerUpTextSelector : public Behaviour {
    SMASHWALL_COMPONENT(PowerUpTextSelector)
  public:
    struct PowerUpText {
        PowerUpsType PowerUp;
        std::string Text;
    };
    std::vector<PowerUpText> PowerUpTexts;

    void OnEnable() override;
    void OnDisable() override;

  private:
    EventSubscriptions _subs;
};

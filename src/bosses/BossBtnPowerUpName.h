#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

#include <optional>
#include <string>

class Text;

// The reward of the boss on offer, on the text element of its object.
class BossBtnPowerUpName : public Behaviour {
    SMASHWALL_COMPONENT(BossBtnPowerUpName)
  public:
    // The text for the boss's power-up ("Get MAX POWER!" in impossible mode); nothing for None.
    static std::optional<std::string> RewardText(Boss boss, bool isImpossible);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Text* _text = nullptr;
};

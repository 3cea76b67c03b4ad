#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

#include <optional>
#include <string>

class Text;

// The title of the boss on offer, on the text element of its object.
class BossNameSelector : public Behaviour {
    SMASHWALL_COMPONENT(BossNameSelector)
  public:
    // "IMPOSSIBLE MODE" in impossible mode, else the boss's title; nothing for a value outside Boss.
    static std::optional<std::string> Title(Boss boss, bool isImpossible);

    void SetTitle(Boss boss, bool isImpossible);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Text* _text = nullptr;
};

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

#include <string>
#include <vector>

class Text;

// The description of the boss the boss screen is about, on the text element of its object.
class BossDescriptionSelector : public Behaviour {
    SMASHWALL_COMPONENT(BossDescriptionSelector)
  public:
    struct BossDescription {
        ::Boss Boss = ::Boss::ZigZag;
        std::string Text;
    };

    std::vector<BossDescription> BossDescriptions;
    std::string ImpossibleModeDescription;

    void SetDescription(::Boss boss, bool isImpossible);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    ::Text* _text = nullptr;
};

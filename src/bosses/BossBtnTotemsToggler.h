#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class BossBtnTotem;

// Applies the totems' rule to every totem in its list, shown or not, so that totems inside a panel that
// is not up yet are right when it comes up.
class BossBtnTotemsToggler : public Behaviour {
    SMASHWALL_COMPONENT(BossBtnTotemsToggler)
  public:
    std::vector<BossBtnTotem*> Totems;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

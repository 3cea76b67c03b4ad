#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Counts bottom smashes in a row; any other hit ends the run.
class BottomSmashCombo : public Behaviour {
    SMASHWALL_COMPONENT(BottomSmashCombo)
  public:
    using ComboAction = Event<int>;
    static inline ComboAction OnBottomSmashCombo; // the run is now this long (1 for the first)

    void CalcCombo();
    void CheckCombo();

    int combo() const { return _combo; }
    bool isCombo() const { return _isCombo; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    int _combo = 0;
    bool _isCombo = false;
};

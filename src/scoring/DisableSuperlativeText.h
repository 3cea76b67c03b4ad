#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// On each word of praise: puts it away (when the wall can explode again, when texts are hidden, at game
// over, or at the end of its own animation) and tells the score and the bonus texts it is gone.
class DisableSuperlativeText : public Behaviour {
    SMASHWALL_COMPONENT(DisableSuperlativeText)
  public:
    DisableSuperlativeText();

    static inline Event<> OnDisableSuperlative;

    // Also called by the praise object's animation ("DisableNow").
    void DisableNow();

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The machine's delivery arm: goes down and up when the big button is pressed; its animation covers the
// machine with the yellow screen.
class BallChain : public Behaviour {
    SMASHWALL_COMPONENT(BallChain)
  public:
    using YellowScreenShowingAction = Event<>;
    static inline YellowScreenShowingAction OnYellowScreenShowing;
    static constexpr const char* DownUpTrigger = "down_up";

    BallChain();

    void YellowScreenShowing(); // called by the animation

    void OnEnable() override;
    void OnDisable() override;
};

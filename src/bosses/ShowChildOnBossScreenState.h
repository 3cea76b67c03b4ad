#pragma once
#include "bosses/BossScreenState.h"
#include "engine/core/Behaviour.h"

// Shows its first child only in State, or, with IsHideOnState, in every state but State.
class ShowChildOnBossScreenState : public Behaviour {
    SMASHWALL_COMPONENT(ShowChildOnBossScreenState)
  public:
    BossScreenState::State State = BossScreenState::State::Ready;
    bool IsHideOnState = false;

    void StateChangeHandler(BossScreenState::State state);

    void OnEnable() override;
    void OnDisable() override;
};

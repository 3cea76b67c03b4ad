#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Boss.h"
#include "game/BossScreenStateState.h"

class SceneLoader;

// The boss screen's state machine: ready for a fight, a victory to show, its reward to claim, locked.
class BossScreenState : public Behaviour {
    SMASHWALL_COMPONENT(BossScreenState)
  public:
    using State = BossScreenStateState;
    using StateChange = Event<State, Boss, bool>;
    static inline StateChange OnStateChange;      // (state, boss, isImpossible)
    static inline StateChange OnAfterStateChange; // right after OnStateChange

    static constexpr float RewardDelay = 3; // from the totems' stop after a victory to the reward
    static constexpr float ClaimDelay = 1;

    // Debug settings.
    bool IsTest = false;
    State TestState = State::NotSet;
    ::SceneLoader* SceneLoader = nullptr;

    void ChangeState(State newState);
    void ChangeStateForceBoss(State newState, Boss boss, bool isImpossible);

    State prevState() const { return _prevState; }
    Boss boss() const { return _boss; }
    bool isImpossible() const { return _isImpossible; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void BossSelectedHandler(Boss boss, bool isImpossibleMode);
    void NoBossSelectedHandler();
    Coroutine ShowRewardAfterDelay();
    Coroutine ClaimAfterDelay();

    State _prevState = State::NotSet;
    Boss _boss = Boss::ZigZag;
    bool _isImpossible = false;
};

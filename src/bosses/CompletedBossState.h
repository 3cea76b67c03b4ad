#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

// Carries a victory from the game scene to the boss screen; one instance lives for the whole run.
class CompletedBossState : public Behaviour {
    SMASHWALL_COMPONENT(CompletedBossState)
  public:
    static inline CompletedBossState* Instance = nullptr;

    // Debug settings.
    bool IsTest = false;
    Boss TestBoss = Boss::ZigZag;
    bool TestImpossible = false;

    Boss CompletedBoss() const { return _completedBoss; }
    bool IsComplete() const { return _isComplete; }
    bool IsImpossibleComplete() const { return _isImpossibleComplete; }
    void ResetCompletedBoss() { _isComplete = false; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Boss _completedBoss = Boss::ZigZag;
    bool _isComplete = false;
    bool _isImpossibleComplete = false;
};

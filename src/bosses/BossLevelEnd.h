#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

class SceneLoader;

// Records the defeat when the level is complete and, once the boss object is destroyed, goes back to
// the boss screen.
class BossLevelEnd : public Behaviour {
    SMASHWALL_COMPONENT(BossLevelEnd)
  public:
    static constexpr float EndDelay = 6;

    ::SceneLoader* SceneLoader = nullptr;

    bool endAfterExplode() const { return _endAfterExplode; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void LevelCompleteHandler(Boss boss, bool isImpossibleMode);
    void BossDestroyedHandler();
    Coroutine EndAfterDelay();

    bool _endAfterExplode = false;
};

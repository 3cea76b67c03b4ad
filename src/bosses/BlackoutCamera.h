#pragma once
#include "engine/core/Behaviour.h"

class Animator;
class Camera;

// On the game camera: during the blackout it draws only the layers of `BlackoutValues`.
class BlackoutCamera : public Behaviour {
    SMASHWALL_COMPONENT(BlackoutCamera)
  public:
    ::Camera* BlackoutValues = nullptr; // only its culling mask is used

    int normalCullingMask() const { return _normalCullingMask; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void StartBlackout();
    void StopBlackout();
    Coroutine DarkenAfterFade();

    int _normalCullingMask = ~0;
    ::Camera* _camera = nullptr;
    Animator* _animator = nullptr;
};

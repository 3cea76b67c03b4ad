#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <functional>

class AudioSource;
class CloneMap;
class Collider2D;
class GameObject;

// Makes the waiting wall explodable, turns a qualifying smash into slow motion with a passable wall,
// and blows the wall up when the ball flies into it.
class WallExploder : public Behaviour {
    SMASHWALL_COMPONENT(WallExploder)
  public:
    using CanExplode = Event<>;
    using StopSlowMoAction = std::function<void()>;

    static inline CanExplode OnCanExplode;
    static inline CanExplode OnNotCanExplode;
    static inline Event<> OnPrepareToExplode;
    static inline Event<> OnExplode;
    // An explosion was held back; the listener calls stopSlowMo when the slow motion may end.
    static inline Event<StopSlowMoAction> OnDelayedExplode;

    const GameObject* WallBoomPrefab = nullptr; // template of the explosion effect
    AudioSource* BoomSound = nullptr;

    void EnableExploding();
    void DisableExploding();
    void PrepareToExplode();
    void PrepareToExplodeIfSuperBall();
    void Explode(Collider2D* ballCollider2D);
    void DelayExplode();
    void DelayExplosion();
    void StopSlowMo();
    void StopSlowMoOnLand();

    bool allowExplode() const { return _allowExplode; }
    bool isSlowMo() const { return _isSlowMo; }
    bool delayExplode() const { return _delayExplode; }
    bool stopSlowMoOnLand() const { return _stopSlowMoOnLand; }
    Collider2D* wallCollider() const { return _collider; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void SetPassable(bool passable);

    bool _allowExplode = false;
    float _origFixedDeltaTime = 0.02f;
    bool _delayExplode = false;
    bool _stopSlowMoOnLand = true;
    bool _isSlowMo = false;
    Collider2D* _collider = nullptr;
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "wall/WallExploder.h"

class Animator;
class AudioSource;
class SuperlativeShower;

// The three-headed dog: it takes the first three smashes that would explode it and gives way at the
// fourth, which alone earns the praise.
class Cerberus : public Behaviour {
    SMASHWALL_COMPONENT(Cerberus)
  public:
    static constexpr int NumHits = 3;
    using DelayExplode = Event<>;
    static inline DelayExplode OnDelayExplode; // hold back the explosion now being prepared

    ::SuperlativeShower* SuperlativeShower = nullptr;
    AudioSource* HitSound = nullptr;

    int hits() const { return _hits; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void PrepareToExplode();
    void AbsorbSmash(const WallExploder::StopSlowMoAction& stopSlowMo);
    Coroutine StopSlowMoSoon(WallExploder::StopSlowMoAction stopSlowMo);

    int _hits = 0;
    Animator* _animator = nullptr;
};

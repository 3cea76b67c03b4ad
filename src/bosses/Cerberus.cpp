/*
 * Holds back explosions until enough smashes have been taken: each preparation raises
 * OnDelayExplode, and the delayed explosion is then counted as a hit. Once _hits reaches NumHits,
 * nothing is held back and the praise is switched on.
 */
#include "bosses/Cerberus.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/system/StaticReset.h"
#include "scoring/SuperlativeShower.h"

namespace {
StaticReset::Entry g_reset([] { Cerberus::OnDelayExplode.Clear(); });
} // namespace

void Cerberus::Start() {
    if (SuperlativeShower) SuperlativeShower->SetEnabled(false);
    _animator = GetComponent<Animator>();
}

void Cerberus::OnEnable() {
    _subs.Add(WallExploder::OnPrepareToExplode, [this] { PrepareToExplode(); });
    _subs.Add(WallExploder::OnDelayedExplode,
              [this](const WallExploder::StopSlowMoAction& stop) { AbsorbSmash(stop); });
}

void Cerberus::OnDisable() { _subs.Clear(); }

void Cerberus::PrepareToExplode() {
    // The first three preparations find _hits at 0, 1 and 2 and are delayed; the fourth finds 3
    // and goes through.
    if (_hits >= NumHits) {
        if (SuperlativeShower) SuperlativeShower->SetEnabled(true);
        return;
    }
    OnDelayExplode.Raise();
}

void Cerberus::AbsorbSmash(const WallExploder::StopSlowMoAction& stopSlowMo) {
    if (HitSound) HitSound->Play();
    if (_animator) _animator->SetTrigger("hit");
    // Counted at the delayed explosion, not at its preparation, so a preparation alone costs no
    // hit.
    _hits += 1;
    StartCoroutine(StopSlowMoSoon(stopSlowMo));
}

// The callback is taken by value because the coroutine resumes after AbsorbSmash has returned,
// when a reference might no longer be valid.
Coroutine Cerberus::StopSlowMoSoon(WallExploder::StopSlowMoAction stopSlowMo) {
    co_await WaitForSeconds{0.05f};
    if (stopSlowMo) stopSlowMo();
}

void Cerberus::RemapReferences(const CloneMap& map) {
    map.Remap(SuperlativeShower);
    map.Remap(HitSound);
}

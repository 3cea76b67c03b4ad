/*
 * Switches Holder on with Canon's hold event and off with its shoot event; both are static, so a
 * shot raised by the hungry boss's spit also switches it off.
 */
#include "bosses/CanonHolder.h"

#include "bosses/Canon.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

void CanonHolder::OnEnable() {
    _subs.Add(Canon::OnHoldBall, [this] {
        if (Holder) Holder->SetActive(true);
    });
    _subs.Add(Canon::OnShootBall, [this] {
        if (Holder) Holder->SetActive(false);
    });
}

void CanonHolder::OnDisable() { _subs.Clear(); }

void CanonHolder::RemapReferences(const CloneMap& map) { map.Remap(Holder); }

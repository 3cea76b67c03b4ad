/*
 * Turns Reviver's revive event into a visible countdown and hidden texts; the texts are hidden
 * even when no countdown object is set.
 */
#include "revive/ReviveCountdownShower.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "revive/Reviver.h"
#include "scoring/TextHider.h"

void ReviveCountdownShower::OnEnable() {
    _subs.Add(Reviver::OnRevive, [this] {
        if (Countdown) Countdown->SetActive(true);
        TextHider::HideTexts();
    });
}

void ReviveCountdownShower::OnDisable() { _subs.Clear(); }

void ReviveCountdownShower::RemapReferences(const CloneMap& map) { map.Remap(Countdown); }

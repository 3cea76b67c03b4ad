/*
 * Answers Reviver::OnExtraLife by hiding the texts through TextHider and then activating the
 * message object, if one is set.
 */
#include "revive/ExtraLifeShower.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "revive/Reviver.h"
#include "scoring/TextHider.h"

void ExtraLifeShower::OnEnable() {
    _subs.Add(Reviver::OnExtraLife, [this] {
        TextHider::HideTexts();
        if (ExtraLifeMsg) ExtraLifeMsg->SetActive(true);
    });
}

void ExtraLifeShower::OnDisable() { _subs.Clear(); }

void ExtraLifeShower::RemapReferences(const CloneMap& map) { map.Remap(ExtraLifeMsg); }

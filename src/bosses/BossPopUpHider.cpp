/*
 * Destroys the boss pop-up on the first event that rules it out; later events find the pointer
 * null and do nothing.
 */
#include "bosses/BossPopUpHider.h"

#include "bosses/BossLevel.h"
#include "bosses/NextBossSelector.h"
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "gear/PopUp.h"

void BossPopUpHider::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected, [this](Boss, bool, bool isLocked) {
        // The selection of an unlocked boss leaves the pop-up in place, since there is a fight to
        // offer.
        if (isLocked) HidePopUp();
    });
    _subs.Add(NextBossSelector::OnNoBossSelected, [this] { HidePopUp(); });
    _subs.Add(BossLevel::OnIsBossLevel, [this] { HidePopUp(); });
    _subs.Add(PopUp::OnPopUp, [this] { HidePopUp(); });
}

void BossPopUpHider::OnDisable() { _subs.Clear(); }

void BossPopUpHider::HidePopUp() {
    if (BossPopUp) Destroy(BossPopUp);
    BossPopUp = nullptr;
}

void BossPopUpHider::RemapReferences(const CloneMap& map) { map.Remap(BossPopUp); }

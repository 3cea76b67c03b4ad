/*
 * Shows one text per wall explosion: a random entry of Texts, or BossText when a boss was
 * announced beforehand. The announcement only sets a flag, which the next ShowText spends.
 */
#include "scoring/SuperlativeShower.h"

#include "bosses/BossLevel.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "wall/WallExploder.h"

void SuperlativeShower::OnEnable() {
    _subs.Add(WallExploder::OnExplode, [this] { ShowText(); });
    _subs.Add(BossLevel::OnWillShowBossAfterExplode, [this] { ShowBossAlertOnExplode(); });
}

void SuperlativeShower::OnDisable() { _subs.Clear(); }

void SuperlativeShower::ShowBossAlertOnExplode() { _showBossAlert = true; }

void SuperlativeShower::ShowText() {
    // Everything is switched off first, so the text of the last explosion does not stay beside the
    // new one.
    if (BossText) BossText->SetActive(false);
    for (GameObject* t : Texts)
        if (t) t->SetActive(false);
    if (_showBossAlert) {
        if (BossText) BossText->SetActive(true);
        _showBossAlert = false;
        return;
    }
    if (Texts.empty()) return;
    GameObject* chosen = Texts[size_t(Random::Range(0, int(Texts.size())))];
    if (chosen) chosen->SetActive(true);
}

void SuperlativeShower::RemapReferences(const CloneMap& map) {
    map.Remap(BossText);
    // The loop variable is a reference so that the pointers stored in Texts are handed over, not
    // copies.
    for (GameObject*& t : Texts)
        map.Remap(t);
}

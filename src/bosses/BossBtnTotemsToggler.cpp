/*
 * Forwards each boss selection to the listed totems' Apply. A totem may also hear the event
 * itself; the second call does no harm, as Apply only switches off.
 */
#include "bosses/BossBtnTotemsToggler.h"

#include "bosses/BossBtnTotem.h"
#include "bosses/NextBossSelector.h"
#include "engine/core/CloneMap.h"

void BossBtnTotemsToggler::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected, [this](Boss boss, bool isImpossible, bool) {
        for (BossBtnTotem* totem : Totems)
            if (totem) totem->Apply(boss, isImpossible);
    });
}

void BossBtnTotemsToggler::OnDisable() { _subs.Clear(); }

void BossBtnTotemsToggler::RemapReferences(const CloneMap& map) {
    // By reference, so that Remap changes the list's own entries.
    for (BossBtnTotem*& totem : Totems)
        map.Remap(totem);
}

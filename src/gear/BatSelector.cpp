/*
 * Writes the chosen bat to the settings store and then announces it, so listeners can already read
 * it back. No copy is held here: IsSelected compares against a new read of the store each time.
 */
#include "gear/BatSelector.h"

#include "engine/system/StaticReset.h"
#include "gear/GearSelection.h"

namespace {
StaticReset::Entry g_reset([] {
    BatSelector::OnBatSelected.Clear();
    BatSelector::ForgetWarnings();
});
} // namespace

void BatSelector::Select(BatSprite selectedBat) {
    StoreSelection(SelectedBatNameKey, selectedBat);
    OnBatSelected.Raise(selectedBat);
}

BatSprite BatSelector::GetSelectedBatFromDb() {
    return ReadSelection<BatSprite>(SelectedBatNameKey, "bat", _warnedName);
}

bool BatSelector::IsSelected(BatSprite item) { return GetSelectedBatFromDb() == item; }

void BatSelector::Awake() {
    if (SetBatInEditor) Select(TestingBat);
}

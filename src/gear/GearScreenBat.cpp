/*
 * Runs a bat entry: it reports its locked and selected state on Start and after each bat
 * selection, and turns a tap into a selection or a pop-up request. The state is worked out afresh
 * from GearLocker and BatSelector each time, so the entry holds no copy that could go stale.
 */
#include "gear/GearScreenBat.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/BatSelector.h"
#include "gear/GearLocker.h"
#include "gear/GearPopUp.h"
#include "missions/MissionPopUpButton.h"
#include "ui/GreyScaler.h"

namespace {
StaticReset::Entry g_reset([] { GearScreenBat::OnShowChange.Clear(); });
} // namespace

void GearScreenBat::OnEnable() {
    _subs.Add(BatSelector::OnBatSelected, [this](::BatSprite) { RaiseShowChange(); });
    _subs.Add(assets::scripts::GearPopUp::OnShowPopUp, [this] { _popUpShowing = true; });
    _subs.Add(MissionPopUpButton::OnHidePopUp, [this] { _popUpShowing = false; });
}

void GearScreenBat::OnDisable() { _subs.Clear(); }

void GearScreenBat::Start() { RaiseShowChange(); }

void GearScreenBat::RaiseShowChange() {
    if (OnShowChange.HasListeners()) OnShowChange.Raise(GreyScaler, Glow, IsLocked(), IsSelected());
}

bool GearScreenBat::IsLocked() const { return GearLocker::IsLocked(BatSprite); }
bool GearScreenBat::IsSelected() const { return BatSelector::IsSelected(BatSprite); }

// A tap on the bat already selected does nothing, not even a sound. A locked bat raises the pop-up
// event and leaves the stored selection alone.
void GearScreenBat::Select() {
    if (_popUpShowing || IsSelected()) return;
    if (IsLocked()) {
        assets::scripts::GearPopUp::FireOnShowPopUp();
        return;
    }
    if (SelectSound) SelectSound->Play();
    BatSelector::Select(BatSprite);
}

void GearScreenBat::RemapReferences(const CloneMap& map) {
    map.Remap(Glow);
    map.Remap(GreyScaler);
    map.Remap(SelectSound);
    map.Remap(LockedSound);
}

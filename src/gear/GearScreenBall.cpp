#include "gear/GearScreenBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/BallSelector.h"
#include "gear/GearLocker.h"
#include "gear/GearPopUp.h"
#include "missions/MissionPopUpButton.h"
#include "ui/GreyScaler.h"

namespace {
StaticReset::Entry g_reset([] { GearScreenBall::OnShowChange.Clear(); });
} // namespace

void GearScreenBall::OnEnable() {
    _subs.Add(BallSelector::OnBallSelected, [this](::BallSprite) { RaiseShowChange(); });
    _subs.Add(assets::scripts::GearPopUp::OnShowPopUp, [this] { _popUpShowing = true; });
    _subs.Add(MissionPopUpButton::OnHidePopUp, [this] { _popUpShowing = false; });
}

void GearScreenBall::OnDisable() { _subs.Clear(); }

void GearScreenBall::Start() {
    Log::Message(ToString(BallSprite) + ": " + (IsLocked() ? "True" : "False") + ", " +
                 (IsSelected() ? "True" : "False"));
    RaiseShowChange();
}

void GearScreenBall::RaiseShowChange() {
    if (OnShowChange.HasListeners()) OnShowChange.Raise(GreyScaler, Glow, IsLocked(), IsSelected());
}

bool GearScreenBall::IsLocked() const { return GearLocker::IsLocked(BallSprite); }
bool GearScreenBall::IsSelected() const { return BallSelector::IsSelected(BallSprite); }

void GearScreenBall::Select() {
    if (_popUpShowing || IsSelected()) return;
    if (IsLocked()) {
        assets::scripts::GearPopUp::FireOnShowPopUp();
        return;
    }
    if (SelectSound) SelectSound->Play();
    BallSelector::Select(BallSprite);
}

void GearScreenBall::RemapReferences(const CloneMap& map) {
    map.Remap(Glow);
    map.Remap(GreyScaler);
    map.Remap(SelectSound);
    map.Remap(LockedSound);
}

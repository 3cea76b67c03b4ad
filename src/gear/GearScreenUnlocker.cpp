/*
 * Turns the state announced by ball and bat entries into their grey and glow. Entries announce
 * only to existing listeners, so one that starts before this subscribes keeps its look until the
 * next selection.
 */
#include "gear/GearScreenUnlocker.h"

#include "engine/core/GameObject.h"
#include "gear/GearScreenBall.h"
#include "gear/GearScreenBat.h"
#include "ui/GreyScaler.h"

void GearScreenUnlocker::OnEnable() {
    _subs.Add(GearScreenBall::OnShowChange, HandleShowChange);
    _subs.Add(GearScreenBat::OnShowChange, HandleShowChange);
}

void GearScreenUnlocker::OnDisable() { _subs.Clear(); }

void GearScreenUnlocker::HandleShowChange(GreyScaler* greyScaler, GameObject* glow, bool isLocked,
                                          bool isSelected) {
    if (greyScaler) greyScaler->Grey = isLocked;
    if (glow) glow->SetActive(isSelected);
}

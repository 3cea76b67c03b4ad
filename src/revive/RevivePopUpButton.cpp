/*
 * Asks for the video before closing the pop-up, and sets the click flag first, so a repeated press
 * returns without a second request.
 */
#include "revive/RevivePopUpButton.h"

#include "engine/core/CloneMap.h"
#include "missions/MissionPopUpButton.h"
#include "revive/Reviver.h"

void RevivePopUpButton::Awake() { _didClick = false; }

void RevivePopUpButton::Click() {
    if (_didClick) return;
    _didClick = true;
    if (Reviver) Reviver->ReviveAfterAd();
    if (MissionPopUpButton) MissionPopUpButton->Click();
}

void RevivePopUpButton::RemapReferences(const CloneMap& map) {
    map.Remap(Reviver);
    map.Remap(MissionPopUpButton);
}

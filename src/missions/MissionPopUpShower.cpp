/*
 * Listens while enabled for the pick of a locked avatar, then activates the first pop-up below
 * this object that belongs to it.
 */
#include "missions/MissionPopUpShower.h"

#include "engine/core/GameObject.h"
#include "missions/MissionPopUp.h"
#include "missions/PlayerAvatarUnlocker.h"

void MissionPopUpShower::OnEnable() {
    _subs.Add(PlayerAvatarUnlocker::OnShowPopUp, [this](PlayerAvatar avatar) { ShowPopUp(avatar); });
}

void MissionPopUpShower::OnDisable() { _subs.Clear(); }

void MissionPopUpShower::ShowPopUp(PlayerAvatar avatar) {
    // Closed pop-ups are inactive objects, so the search has to include those.
    for (MissionPopUp* popUp : GetComponentsInChildren<MissionPopUp>(true)) {
        if (popUp->gameObject() == gameObject() || popUp->PlayerAvatar != avatar) continue;
        popUp->gameObject()->SetActive(true);
        return;
    }
}

/*
 * Deactivates its object when a hide event arrives; it listens only while enabled, so closed
 * pop-ups ignore the click.
 */
#include "missions/MissionPopUp.h"

#include "engine/core/GameObject.h"
#include "missions/MissionPopUpButton.h"

void MissionPopUp::OnEnable() {
    _subs.Add(MissionPopUpButton::OnHidePopUp, [this] { gameObject()->SetActive(false); });
}

void MissionPopUp::OnDisable() { _subs.Clear(); }

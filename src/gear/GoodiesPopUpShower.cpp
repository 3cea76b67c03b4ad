/*
 * Activates the first MissionPopUp found among its children when the gear pop-up event is raised;
 * without one, the event has no effect.
 */
#include "gear/GoodiesPopUpShower.h"

#include "engine/core/GameObject.h"
#include "gear/GearPopUp.h"
#include "missions/MissionPopUp.h"

void GoodiesPopUpShower::OnEnable() {
    _subs.Add(assets::scripts::GearPopUp::OnShowPopUp, [this] { ShowPopUp(); });
}

void GoodiesPopUpShower::OnDisable() { _subs.Clear(); }

void GoodiesPopUpShower::ShowPopUp() {
    if (auto* popUp = GetComponentInChildren<MissionPopUp>(true)) popUp->gameObject()->SetActive(true);
}

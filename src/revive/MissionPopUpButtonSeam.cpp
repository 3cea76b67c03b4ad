/*
 * Deactivates the pop-up it is given and ignores null.
 */
#include "revive/MissionPopUpButtonSeam.h"

#include "engine/core/GameObject.h"

void MissionPopUpButtonSeam::Click(GameObject* popUp) {
    if (popUp) popUp->SetActive(false);
}

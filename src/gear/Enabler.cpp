/*
 * Sets the listed objects active in Awake and inactive in OnDisable, skipping null entries.
 */
#include "gear/Enabler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

void Enabler::Awake() {
    for (GameObject* o : Objects)
        if (o) o->SetActive(true);
}

void Enabler::OnDisable() {
    for (GameObject* o : Objects)
        if (o) o->SetActive(false);
}

void Enabler::RemapReferences(const CloneMap& map) {
    // Taken by reference, so remapping changes the list itself.
    for (GameObject*& o : Objects)
        map.Remap(o);
}

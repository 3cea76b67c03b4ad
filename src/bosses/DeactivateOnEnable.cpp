/*
 * Turns Target off each time this object is enabled; an unset Target is skipped.
 */
#include "bosses/DeactivateOnEnable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

void DeactivateOnEnable::OnEnable() {
    if (Target) Target->SetActive(false);
}

void DeactivateOnEnable::RemapReferences(const CloneMap& map) { map.Remap(Target); }

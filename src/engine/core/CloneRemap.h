#pragma once
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

// Transforms live inside their objects, so a clone's transform is found through its object.
inline void RemapTransform(const CloneMap& map, Transform*& ref) {
    if (!ref) return;
    GameObject* obj = ref->gameObject();
    map.Remap(obj);
    ref = &obj->transform;
}

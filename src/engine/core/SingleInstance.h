#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// A component of which one lives at a time in `instance`: the first one stays, a later one destroys its
// own object. `ClaimInstance` answers whether `self` is the one that stays; `ReleaseInstance` goes in
// OnDestroy.
template <class T> bool ClaimInstance(T*& instance, T* self) {
    if (instance && instance != self && !instance->gameObject()->isDestroyed()) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    return true;
}

template <class T> void ReleaseInstance(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

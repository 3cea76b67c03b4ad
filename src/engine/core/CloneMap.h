#pragma once
#include "engine/core/Component.h"

#include <type_traits>
#include <unordered_map>

class GameObject;
class Component;

// Maps objects and components of a cloned tree to their copies, so that references a
// component holds into its own tree point into the copy after Instantiate.
class CloneMap {
  public:
    void Add(const void* original, void* copy) { _map[original] = copy; }
    template <class T> void Remap(T*& ref) const {
        if (!ref) return;
        auto it = _map.find(static_cast<const void*>(Base(ref)));
        if (it != _map.end()) ref = Cast<T>(it->second, ref);
    }

  private:
    // Components are keyed by their Component base address, objects by themselves.
    template <class T> static const void* Base(T* p) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const Component*>(p);
        else
            return p;
    }
    template <class T> static T* Cast(void* p, T*) {
        if constexpr (std::is_base_of_v<Component, T>)
            return dynamic_cast<T*>(static_cast<Component*>(p));
        else
            return static_cast<T*>(p);
    }
    std::unordered_map<const void*, void*> _map;
};

#pragma once
#include "engine/core/Component.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

class GameObject;
class Component;

// Maps objects and components of a cloned tree to their copies, so that references a
// component holds into its own tree point into the copy after Instantiate.
class CloneMap {
  public:
    void Add(const void* original, void* copy) {
        _pairs.emplace_back(original, copy);
        _sorted = false;
    }
    template <class T> void Remap(T*& ref) const {
        if (!ref) return;
        if (void* copy = Find(static_cast<const void*>(Base(ref)))) ref = Cast<T>(copy, ref);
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
    // A clone adds every pair before the first look-up, so a sorted list beats a hash map's node per pair.
    // An original added twice maps to its last copy.
    void* Find(const void* original) const {
        using Pair = std::pair<const void*, void*>;
        if (!_sorted) {
            std::stable_sort(_pairs.begin(), _pairs.end(),
                             [](const Pair& a, const Pair& b) { return a.first < b.first; });
            _sorted = true;
        }
        auto it = std::upper_bound(_pairs.begin(), _pairs.end(), original,
                                   [](const void* o, const Pair& p) { return o < p.first; });
        return it != _pairs.begin() && (--it)->first == original ? it->second : nullptr;
    }
    mutable std::vector<std::pair<const void*, void*>> _pairs;
    mutable bool _sorted = true;
};

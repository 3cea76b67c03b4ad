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
        _pairs.push_back({original, copy, unsigned(_pairs.size())});
        _sorted = false;
    }
    void Clear() { // keeps the capacity, for the next clone
        _pairs.clear();
        _sorted = true;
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
    // An original added twice maps to its last copy (the order added breaks ties, so an unstable sort does).
    struct Pair {
        const void* original;
        void* copy;
        unsigned added;
    };
    void* Find(const void* original) const {
        if (!_sorted) {
            std::sort(_pairs.begin(), _pairs.end(), [](const Pair& a, const Pair& b) {
                return a.original != b.original ? a.original < b.original : a.added < b.added;
            });
            _sorted = true;
        }
        auto it = std::upper_bound(_pairs.begin(), _pairs.end(), original,
                                   [](const void* o, const Pair& p) { return o < p.original; });
        return it != _pairs.begin() && (--it)->original == original ? it->copy : nullptr;
    }
    mutable std::vector<Pair> _pairs;
    mutable bool _sorted = true;
};

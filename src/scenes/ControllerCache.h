#pragma once
#include "engine/animation/AnimatorController.h"

#include <memory>
#include <utility>
#include <vector>

// The controllers a builder makes from an argument (a wall's height, a boss), one per value for the whole
// process: every animator shares its controller unchanged, so a scene load need not make it again.
template <class Key> class ControllerCache {
  public:
    template <class Make> std::shared_ptr<const AnimatorController> Get(const Key& key, Make&& make) {
        for (auto& [made, controller] : _made)
            if (made == key) return controller;
        return _made.emplace_back(key, make()).second;
    }

  private:
    std::vector<std::pair<Key, std::shared_ptr<const AnimatorController>>> _made;
};

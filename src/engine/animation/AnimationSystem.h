#pragma once
#include "engine/core/EngineSystem.h"

#include <vector>

class Animator;

// Advances the world's animators every frame, in the order they were first made active.
class AnimationSystem : public EngineSystem {
  public:
    void OnAnimate(float dt) override;
    void OnComponentRemoved(Component* c) override;

    void Add(Animator* a);
    void Remove(Animator* a);
    int count() const { return int(_animators.size()); }

  private:
    std::vector<Animator*> _animators;
    bool _dirty = false;
};

#pragma once
#include "engine/core/EngineSystem.h"

#include <vector>

class Animator;

// Advances the world's animators every frame, in the order they were first made active. Only animators
// enabled on active objects are walked: most of a world's animators sit on hidden panels and pooled objects.
class AnimationSystem : public EngineSystem {
  public:
    void OnAnimate(float dt) override;
    void OnComponentRemoved(Component* c) override;

    void Add(Animator* a); // at its Awake
    void Remove(Animator* a);
    // The animator's OnEnable and OnDisable: it joins the walk, or leaves it.
    void Wake(Animator* a);
    void Rest(Animator* a);
    int count() const { return _count; }
    int walkedCount() const { return int(_walked.size()); }

  private:
    struct Walked {
        unsigned long order; // kept here too, so that the walk reads only the animators it updates
        Animator* animator;
    };
    std::vector<Walked>::iterator Find(unsigned long order); // the first walked from `order` on
    // In the order of Add.
    std::vector<Walked> _walked;
    unsigned long _nextOrder = 0;
    unsigned long _changes = 0; // grows when _walked changes
    int _count = 0;
};

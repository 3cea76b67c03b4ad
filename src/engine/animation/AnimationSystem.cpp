#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

#include <algorithm>

void AnimationSystem::OnAnimate(float dt) {
    size_t n = _animators.size(); // animators made during the update wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Animator* a = _animators[i];
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
    }
    if (_dirty) {
        std::erase(_animators, nullptr);
        _dirty = false;
    }
}

void AnimationSystem::OnComponentRemoved(Component* c) {
    if (c->SystemTags() & Component::kAnimationTag) Remove(static_cast<Animator*>(c));
}

void AnimationSystem::Add(Animator* a) {
    if (std::find(_animators.begin(), _animators.end(), a) == _animators.end()) _animators.push_back(a);
}

void AnimationSystem::Remove(Animator* a) {
    auto it = std::find(_animators.begin(), _animators.end(), a);
    if (it == _animators.end()) return;
    *it = nullptr;
    _dirty = true;
}

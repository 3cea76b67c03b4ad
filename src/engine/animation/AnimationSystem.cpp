#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

#include <algorithm>

void AnimationSystem::OnAnimate(float dt) {
    unsigned long limit = _nextOrder; // animators made during the update wait for the next frame
    size_t i = 0;
    while (i < _walked.size()) {
        auto [order, a] = _walked[i];
        if (order >= limit) break;
        unsigned long changes = _changes;
        if (a->isActiveAndEnabled()) // a destroyed one leaves at the end of the frame
            a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
        if (_changes == changes) {
            ++i;
            continue;
        }
        // One woke or went to rest meanwhile: go on with the first after this one, as the order has them.
        i = size_t(Find(order + 1) - _walked.begin());
    }
}

std::vector<AnimationSystem::Walked>::iterator AnimationSystem::Find(unsigned long order) {
    return std::lower_bound(_walked.begin(), _walked.end(), order,
                            [](const Walked& w, unsigned long o) { return w.order < o; });
}

void AnimationSystem::OnComponentRemoved(Component* c) {
    if (c->SystemTags() & Component::kAnimationTag) Remove(static_cast<Animator*>(c));
}

void AnimationSystem::Add(Animator* a) {
    if (a->_system == this) return;
    a->_system = this;
    a->_systemOrder = _nextOrder++;
    ++_count;
}

void AnimationSystem::Remove(Animator* a) {
    if (a->_system != this) return;
    Rest(a);
    a->_system = nullptr;
    --_count;
}

void AnimationSystem::Wake(Animator* a) {
    if (a->_system != this || a->_walkedHere) return;
    auto at = Find(a->_systemOrder);
    _walked.insert(at, {a->_systemOrder, a});
    a->_walkedHere = true;
    ++_changes;
}

void AnimationSystem::Rest(Animator* a) {
    if (a->_system != this || !a->_walkedHere) return;
    auto at = Find(a->_systemOrder);
    if (at != _walked.end() && at->animator == a) _walked.erase(at);
    a->_walkedHere = false;
    ++_changes;
}

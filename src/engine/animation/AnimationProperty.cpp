/*
 * Keeps the table that ties a property name to the functions that find its target and read or
 * write its value. The first access fills it with the transform and active properties; Register
 * then adds or replaces entries and Find searches them in order. Values travel as bare float
 * arrays, so a caller's array must hold as many floats as the property has components. The table
 * has no lock, so registration must not overlap with other use on another thread.
 */
#include "engine/animation/AnimationProperty.h"

#include "engine/core/GameObject.h"

#include <deque>

namespace {
// Built-in properties act on the object itself, so their find never gives null.
void* Self(GameObject& o) { return &o; }
// The cast is unchecked: the pointer must be one that Self returned.
Transform& T(void* o) { return static_cast<GameObject*>(o)->transform; }

AnimationProperty Builtin(std::string name, int components, bool discrete,
                          std::function<void(void*, const float*)> write,
                          std::function<void(void*, float*)> read) {
    // The reference functions stay empty here, and calling an empty std::function throws, so
    // built-ins work only through the float ones.
    AnimationProperty p;
    p.name = std::move(name);
    p.components = components;
    p.discrete = discrete;
    p.find = &Self;
    p.write = std::move(write);
    p.read = std::move(read);
    return p;
}

std::deque<AnimationProperty> MakeBuiltins() {
    std::deque<AnimationProperty> d;
    d.push_back(Builtin(
        "Transform.position.xy", 2, false,
        [](void* o, const float* v) {
            // The current z is read and passed back, so a separate z track on the same object
            // keeps its effect. An unchanged position skips the setter.
            Vector3 p = T(o).localPosition();
            if (p.x != v[0] || p.y != v[1]) T(o).SetLocalPosition({v[0], v[1], p.z});
        },
        [](void* o, float* v) {
            Vector3 p = T(o).localPosition();
            v[0] = p.x, v[1] = p.y;
        }));
    d.push_back(Builtin(
        "Transform.position.z", 1, false,
        [](void* o, const float* v) {
            Vector3 p = T(o).localPosition();
            if (p.z != v[0]) T(o).SetLocalPosition({p.x, p.y, v[0]});
        },
        [](void* o, float* v) { v[0] = T(o).localPosition().z; }));
    d.push_back(Builtin(
        "Transform.rotation.z", 1, false,
        [](void* o, const float* v) {
            // Only z is replaced; x and y go back as read, which lets this property be used beside
            // the y rotation.
            Vector3 e = T(o).localEulerAngles();
            if (e.z != v[0]) T(o).SetLocalEulerAngles({e.x, e.y, v[0]});
        },
        [](void* o, float* v) { v[0] = T(o).localEulerAngles().z; }));
    d.push_back(Builtin(
        "Transform.rotation.y", 1, false,
        [](void* o, const float* v) {
            Vector3 e = T(o).localEulerAngles();
            if (e.y != v[0]) T(o).SetLocalEulerAngles({e.x, v[0], e.z});
        },
        [](void* o, float* v) { v[0] = T(o).localEulerAngles().y; }));
    d.push_back(Builtin(
        "Transform.scale.xy", 2, false,
        [](void* o, const float* v) {
            Vector3 s = T(o).localScale();
            if (s.x != v[0] || s.y != v[1]) T(o).SetLocalScale({v[0], v[1], s.z});
        },
        [](void* o, float* v) {
            Vector3 s = T(o).localScale();
            v[0] = s.x, v[1] = s.y;
        }));
    // Marked discrete because a flag has no in-between: writing 0.5 or more activates the object,
    // and reading gives exactly 1 or 0.
    d.push_back(Builtin(
        "GameObject.active", 1, true,
        [](void* o, const float* v) { static_cast<GameObject*>(o)->SetActive(v[0] >= 0.5f); },
        [](void* o, float* v) { v[0] = static_cast<GameObject*>(o)->activeSelf() ? 1.0f : 0.0f; }));
    return d;
}

std::deque<AnimationProperty>& Registry() {
    // Built on the first call, so other source files can register during static initialisation in
    // whatever order they run. Adding at the end of a deque leaves existing elements where they
    // are, which keeps pointers from Find valid; a vector could move them.
    static std::deque<AnimationProperty> r = MakeBuiltins();
    return r;
}
} // namespace

const AnimationProperty* AnimationProperties::Find(std::string_view name) {
    for (auto& p : Registry())
        if (p.name == name) return &p;
    // An unknown name gives null, so callers need a check before use.
    return nullptr;
}

void AnimationProperties::Register(AnimationProperty p) {
    for (auto& q : Registry())
        if (q.name == p.name) {
            // Assigned in place, so code already holding a pointer to this entry sees the new
            // functions.
            q = std::move(p);
            return;
        }
    Registry().push_back(std::move(p));
}

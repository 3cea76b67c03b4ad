#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Something on an object that clips can animate. The transform and the active flag are built in
// ("Transform.position.xy", "Transform.position.z", "Transform.rotation.y", "Transform.rotation.z",
// "Transform.scale.xy", "GameObject.active"); other modules register their own, for example the renderer:
//   AnimationProperties::RegisterColor<SpriteRenderer>(AnimationProperties::SpriteColor,
//       [](const SpriteRenderer& r) { return r.color; }, [](SpriteRenderer& r, Color c) { r.color = c; });
// Values are up to four floats, or a shared reference (a sprite) when `components` is 0.
struct AnimationProperty {
    std::string name;
    int components = 1;
    bool discrete = false;                  // switches at key frames and never blends (flags, references)
    std::function<void*(GameObject&)> find; // the target on an object, or null when it has none
    std::function<void(void* target, const float* values)> write;
    std::function<void(void* target, float* values)> read;
    std::function<void(void* target, const std::shared_ptr<const void>& ref)> writeRef;
    std::function<std::shared_ptr<const void>(void* target)> readRef;
};

class AnimationProperties {
  public:
    // Names the renderer is expected to register (the clip helpers Alpha/Tint/Sprite use them).
    static constexpr const char* SpriteColor = "SpriteRenderer.color";
    static constexpr const char* SpriteAlpha = "SpriteRenderer.color.a";
    static constexpr const char* SpriteSprite = "SpriteRenderer.sprite";

    static const AnimationProperty* Find(std::string_view name);
    // Adds a property, or replaces the one of the same name (pointers to it stay valid).
    static void Register(AnimationProperty p);

    // `get` and `set` are kept as given (lambdas, usually), not wrapped again: they are called every frame.
    template <class C, class Get, class Set> static void RegisterFloat(std::string name, Get get, Set set) {
        AnimationProperty p;
        p.name = std::move(name);
        p.components = 1;
        p.find = &FindComponent<C>;
        p.write = [set](void* t, const float* v) { set(*static_cast<C*>(t), v[0]); };
        p.read = [get](void* t, float* v) { v[0] = get(*static_cast<const C*>(t)); };
        Register(std::move(p));
    }
    template <class C, class Get, class Set> static void RegisterColor(std::string name, Get get, Set set) {
        AnimationProperty p;
        p.name = std::move(name);
        p.components = 4;
        p.find = &FindComponent<C>;
        p.write = [set](void* t, const float* v) { set(*static_cast<C*>(t), Color(v[0], v[1], v[2], v[3])); };
        p.read = [get](void* t, float* v) {
            Color c = get(*static_cast<const C*>(t));
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
        };
        Register(std::move(p));
    }
    // A reference held as a plain pointer (`const R*`) by the component.
    template <class C, class R, class Get, class Set>
    static void RegisterPointer(std::string name, Get get, Set set) {
        AnimationProperty p;
        p.name = std::move(name);
        p.components = 0;
        p.discrete = true;
        p.find = &FindComponent<C>;
        p.writeRef = [set](void* t, const std::shared_ptr<const void>& r) {
            set(*static_cast<C*>(t), static_cast<const R*>(r.get()));
        };
        p.readRef = [get](void* t) {
            return std::shared_ptr<const void>(std::shared_ptr<const void>(), get(*static_cast<const C*>(t)));
        };
        Register(std::move(p));
    }
    // A reference held as a std::shared_ptr<const R> by the component.
    template <class C, class R, class Get, class Set>
    static void RegisterShared(std::string name, Get get, Set set) {
        AnimationProperty p;
        p.name = std::move(name);
        p.components = 0;
        p.discrete = true;
        p.find = &FindComponent<C>;
        p.writeRef = [set](void* t, const std::shared_ptr<const void>& r) {
            set(*static_cast<C*>(t), std::static_pointer_cast<const R>(r));
        };
        p.readRef = [get](void* t) { return std::shared_ptr<const void>(get(*static_cast<const C*>(t))); };
        Register(std::move(p));
    }

  private:
    template <class C> static void* FindComponent(GameObject& o) { return o.GetComponent<C>(); }
};

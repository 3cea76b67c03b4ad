#pragma once
#include "engine/core/EventSubscriptions.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
class CloneMap;

// A piece of behaviour attached to an object. The object owns it; the hooks are called by
// the world in the frame order of the engine (see docs/ARCHITECTURE.md).
class Component {
  public:
    Component() = default;
    Component(const Component&);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    // Enabled and on an object that is active in the hierarchy.
    inline bool isActiveAndEnabled() const; // defined with GameObject
    bool enabled() const { return _enabled; }
    bool destroyed() const { return _destroyed; } // Destroy was called on it; it goes at the end of the frame

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty hooks mark themselves so that the frame loop stops calling them for this component.
    virtual void Update() { MarkEmpty(kEmptyUpdate); }
    virtual void LateUpdate() { MarkEmpty(kEmptyLateUpdate); }
    virtual void FixedUpdate() { MarkEmpty(kEmptyFixedUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // A copy of this component for a cloned object. Use SMASHWALL_COMPONENT(Class) to get it.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a clone: point references into the original tree at the matching clones.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // Named delayed calls, in scaled time. Register the names once, in the constructor.
    template <class T> void RegisterInvoke(std::string name, void (T::*fn)()) {
        _invokables.push_back({std::move(name), [fn](Component* c) { (static_cast<T*>(c)->*fn)(); }});
    }
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;
    // Calls a registered name at once (animation events); false when this component has no such name.
    bool SendMessage(std::string_view name);

    // Grows whenever a component is added, removed, enabled, disabled or destroyed, or an object is switched
    // on or off: with Transform::hierarchyEpoch(), it tells whether a list of components gathered from a
    // hierarchy may have changed.
    static unsigned long liveEpoch() { return s_liveEpoch; }

    // Which engine systems keep track of this kind of component, so that a removal notice passes the
    // others by without a type test.
    enum SystemTag : unsigned { kPhysicsTag = 1, kAnimationTag = 2 };
    virtual unsigned SystemTags() const { return 0; }

  protected:
    void SetEnabledImpl(bool value);
    // Subscriptions made in OnEnable; drop them in OnDisable with _subs.Clear().
    EventSubscriptions _subs;

  private:
    friend class GameObject;
    friend class World;
    struct Invokable {
        std::string name;
        std::function<void(Component*)> call;
    };
    const Invokable* FindInvokable(std::string_view name) const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    enum : unsigned char { kEmptyUpdate = 1, kEmptyLateUpdate = 2, kEmptyFixedUpdate = 4 };
    unsigned char _emptyHooks = 0; // hooks this component's class leaves empty, as found when called
    unsigned char _listed = 0;     // which of the world's hook lists hold it
    unsigned char _wanted = 0;     // which of them it belongs in, when last looked at (some of _listed)
    bool _relisted = false;        // queued for the world to look at its hook lists again
    unsigned long _order = 0;      // its place in the world's walks; 0 while not in the scene's lists
    void MarkEmpty(unsigned char hook);
    // Something the frame loop's walks look at changed: the world checks which hook lists should hold it.
    void Relist();
    // Grows whenever the set of live components may have changed (a component added, removed, enabled,
    // disabled or destroyed, an object (de)activated, an empty hook found), so that lists gathered from a
    // hierarchy (see liveEpoch) know to look again.
    static inline unsigned long s_liveEpoch = 0;
    static void LiveChanged() { ++s_liveEpoch; }
    std::vector<Invokable> _invokables;
};

#define SMASHWALL_COMPONENT(Class)                                                                           \
  public:                                                                                                    \
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Class>(*this); }             \
                                                                                                             \
  private:

// The look-up templates above are defined with GameObject; including it here means a file that knows only
// Component or Behaviour still gets them (otherwise they fail at link time).
#include "engine/core/GameObject.h"

#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class World;

// A thing in a scene: a name, a tag, a layer, an active flag, a place in the hierarchy,
// a transform and the components it owns. Create objects through the World.
class GameObject {
  public:
    GameObject(World* world, std::string name);
    // Copying is barred because the transform and the components point back to this address.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{this};

    World* world() const { return _world; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isTemplate() const { return _isTemplate; }
    bool isDestroyed() const { return _destroyPending; }

    GameObject* parent() const { return _parent; }
    const std::vector<GameObject*>& children() const { return _children; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* FindChild(std::string_view path) const; // by a path of names, or nullptr

    template <class T, class... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        const void* key = &LookupKey<T>::id;
        for (const Lookup& l : _lookups)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) {
                found = t;
                break;
            }
        Lookup& slot = _lookups[_nextLookup];
        _nextLookup = (_nextLookup + 1) % kLookups;
        slot = {key, const_cast<void*>(static_cast<const void*>(found))};
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy && !_isTemplate) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* c : _children) {
            if (!includeInactive && !c->_activeSelf) continue;
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeSelf) return;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        for (GameObject* c : _children)
            c->GetComponentsInChildren(out, includeInactive);
    }
    // The first of GetComponentsInChildren<T>(includeInactive) for which `pred` holds, without the list.
    template <class T, class Pred> T* FindComponentInChildren(Pred& pred, bool includeInactive = false) const {
        if (!includeInactive && !_activeSelf) return nullptr;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed && pred(*t)) return t;
        for (GameObject* c : _children)
            if (T* t = c->FindComponentInChildren<T>(pred, includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (!includeInactive && !o->_activeInHierarchy && !o->_isTemplate) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Never reused while the process runs, unlike an address: tells a new object from one that is gone.
    uint64_t serial() const { return _serial; }

  private:
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy();
    // The component list changed (added, destroyed, removed): forget remembered look-ups.
    void ForgetLookups() const {
        // Clearing the key is enough, since no type has a null key; the old found pointer is then
        // never read.
        for (Lookup& l : _lookups)
            l.key = nullptr;
    }

    // The last few GetComponent results by type (found or not), because hot code asks the same objects
    // for the same types every frame.
    template <class T> struct LookupKey { static inline const char id = 0; };
    struct Lookup {
        const void* key = nullptr;
        void* found = nullptr; // a T* for the key's T
    };
    static constexpr int kLookups = 6;
    // Mutable because const look-ups fill it, so two threads must not search the same object at
    // once.
    mutable Lookup _lookups[kLookups];
    mutable int _nextLookup = 0;

    World* _world;
    uint64_t _serial;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplate = false;
    bool _destroyPending = false;
    bool _dontDestroyOnLoad = false;
    bool _placed = false; // in the scene's update lists
    unsigned long _removalPass = 0; // the World::DestroyNow call that removes this object
};

// Hot accessors that need the full GameObject, inline because the frame loop's walks call them.
inline bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy();
}
inline Transform* Transform::parent() const {
    GameObject* p = _gameObject->parent();
    return p ? &p->transform : nullptr;
}

// Component look-ups that need the full GameObject.
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return _gameObject->GetComponentInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
    return _gameObject->GetComponentInParent<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return _gameObject->GetComponentsInChildren<T>(inc);
}

/*
 * Keeps an object's components, active state and place in the hierarchy consistent. SetActive and
 * SetParent first change the object's own data, then recompute the active flags down the tree.
 * They call on the world only if this object's effective state flipped.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>

namespace {
uint64_t g_nextSerial = 1;
} // namespace

GameObject::GameObject(World* world, std::string n)
    : name(std::move(n)), _world(world), _serial(g_nextSerial++) {}

GameObject::~GameObject() = default;

// The owner is set before the world sees the component. Remembered look-ups must go, since a
// stored "not found" would hide the new one.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    Component::LiveChanged();
    _components.push_back(std::move(c));
    ForgetLookups();
    if (_world) _world->Register(raw);
}

// The object settles its own flag before its children, because each child reads its parent's.
void GameObject::UpdateActiveInHierarchy() {
    bool active = !_isTemplate && _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active != _activeInHierarchy) {
        Component::LiveChanged();
        _activeInHierarchy = active;
        for (auto& c : _components)
            c->Relist();
    }
    for (GameObject* c : _children)
        c->UpdateActiveInHierarchy();
}

// Under an inactive parent only _activeSelf changes, and the world is not called.
void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    bool before = _activeInHierarchy;
    _activeSelf = value;
    UpdateActiveInHierarchy();
    if (!_world || before == _activeInHierarchy) return;
    if (_activeInHierarchy)
        _world->ActivateTree(this);
    else
        _world->DeactivateTree(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) return; // would make a cycle
    // The world pose must be read before the parent changes, as it depends on the old one.
    Vector3 pos = transform.position();
    Vector3 euler = transform.eulerAngles();
    Vector3 scale = transform.lossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    Transform::HierarchyChanged();
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        transform.SetPosition(pos);
        transform.SetEulerAngles(euler);
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 gives 3. An
        // axis where the parent is 0 takes the world value, avoiding a division by zero.
        Vector3 ps = parent ? parent->transform.lossyScale() : Vector3::one();
        transform.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                 ps.z != 0 ? scale.z / ps.z : scale.z});
    } else {
        transform.SetLocalPosition(transform.localPosition()); // marks it moved
    }
    // Still the state under the old parent, as the flag is stored and not yet recomputed.
    bool before = _activeInHierarchy;
    UpdateActiveInHierarchy();
    if (!_world || before == _activeInHierarchy) return;
    if (_activeInHierarchy)
        _world->ActivateTree(this);
    else
        _world->DeactivateTree(this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform.Find(path);
    return t ? t->gameObject() : nullptr;
}

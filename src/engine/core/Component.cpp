/*
 * Ties a component to its object and world. Changes to the enabled flag or the empty hooks raise
 * the live epoch, then ask the world to recheck its hook lists. Delayed calls look up a registered
 * name and hand its function to the world's scheduler, while SendMessage runs it directly.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/time/Time.h"

// A copy starts fresh: not attached, not awoken, no subscriptions.
Component::Component(const Component& o) : _enabled(o._enabled), _invokables(o._invokables) {}

Component::~Component() {
    // Only reports: _subs still unsubscribes what is left when it is destroyed after this body.
    if (!_subs.Empty())
        Log::Error("a destroyed component of '" + (_gameObject ? _gameObject->name : std::string("?")) +
                   "' still listened to an event; subscribe in OnEnable and drop them in OnDisable");
}

Transform& Component::transform() const { return _gameObject->transform; }
const std::string& Component::name() const { return _gameObject->name; }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->tag == tag; }

void Component::Relist() {
    if (_order != 0) _gameObject->_world->Relist(this); // only scene components have a place
}

void Component::MarkEmpty(unsigned char hook) {
    _emptyHooks |= hook;
    LiveChanged();
    Relist();
}

// The flag is kept even when nobody can be told yet. The world hears of it only for an awoken
// component on an active object.
void Component::SetEnabledImpl(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    LiveChanged();
    Relist();
    if (!_gameObject || !_awoken || !_gameObject->activeInHierarchy()) return;
    World* w = _gameObject->world();
    if (value)
        w->EnableComponent(this);
    else
        w->DisableComponent(this);
}

const Component::Invokable* Component::FindInvokable(std::string_view name) const {
    for (auto& i : _invokables)
        if (i.name == name) return &i;
    return nullptr;
}

void Component::Invoke(std::string_view name, float delaySeconds) { InvokeRepeating(name, delaySeconds, 0); }

// A rate of 0 is what Invoke passes for a single call. The due time is absolute: at time 10 with a
// delay of 0.5, the call is due at 10.5. An unregistered name is logged and schedules nothing.
void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatRate) {
    const Invokable* inv = FindInvokable(name);
    if (!inv) {
        Log::Error("Trying to Invoke method: " + std::string(name) + " couldn't be called.");
        return;
    }
    if (!_gameObject || !_gameObject->world()) return;
    _gameObject->world()->scheduler().AddInvoke(this, name, inv->call, Time::time() + double(delaySeconds),
                                                repeatRate);
}

void Component::CancelInvoke() {
    if (_gameObject) _gameObject->world()->scheduler().CancelInvokes(this);
}
void Component::CancelInvoke(std::string_view name) {
    if (_gameObject) _gameObject->world()->scheduler().CancelInvokes(this, name);
}
bool Component::IsInvoking() const {
    return _gameObject && _gameObject->world()->scheduler().IsInvoking(this);
}
bool Component::IsInvoking(std::string_view name) const {
    return _gameObject && _gameObject->world()->scheduler().IsInvoking(this, name);
}

bool Component::SendMessage(std::string_view name) {
    const Invokable* inv = FindInvokable(name);
    if (!inv) return false;
    // Registering may reallocate _invokables, which would destroy the function while it runs,
    // hence the copy.
    auto call = inv->call; // the call may register more names
    call(this);
    return true;
}

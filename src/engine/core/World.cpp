#include "engine/core/World.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>

namespace {
// Live worlds in the order they were made; the last is current. A world that dies leaves wherever it is,
// so Current() never names a freed one, whatever order worlds die in.
std::vector<World*> g_live;

template <class F> void PreOrder(GameObject* root, F&& f) {
    f(root);
    // Index loop: a hook may add children.
    for (size_t i = 0; i < root->children().size(); ++i)
        PreOrder(root->children()[i], f);
}
} // namespace

World::World() {
    // The engine's registries (cameras, canvases, event systems, sprite renderers, audio sources, trails)
    // and Time, Input and the coroutine frames are the process's, not the world's.
    assert(g_live.empty() && "one live world per process: the old world must be destroyed first");
    g_live.push_back(this);
}

// Component::isActiveAndEnabled, inlined for the frame loop's walks.
bool World::Live(const Component* c) {
    return c->_enabled && !c->_destroyed && c->_gameObject && c->_gameObject->_activeInHierarchy;
}

// Which hook lists a component belongs in now: the ones whose walk would call it (for Update and
// LateUpdate also before its Start, which the walk itself checks).
unsigned char World::WantedLists(const Component* c) {
    if (c->_order == 0 || !Live(c)) return 0;
    unsigned char want = 0;
    if (!(c->_emptyHooks & Component::kEmptyFixedUpdate)) want |= 1 << kFixedHook;
    if (!c->_started) want |= 1 << kStartHook;
    if (!(c->_emptyHooks & Component::kEmptyUpdate)) want |= 1 << kUpdateHook;
    if (!(c->_emptyHooks & Component::kEmptyLateUpdate)) want |= 1 << kLateHook;
    return want;
}

void World::Relist(Component* c) {
    if (c->_relisted) return;
    c->_relisted = true;
    _relist.push_back(c);
}

// A component that leaves a list stays in it, skipped by the walk's own checks, until the list is swept
// (see Walk), so that a scene's first frame, where hundreds find their hooks empty, moves no memory.
void World::ApplyRelists() {
    for (Component* c : _relist) {
        c->_relisted = false;
        unsigned char want = WantedLists(c);
        for (int h = 0; h < kHooks; ++h) {
            const unsigned char bit = 1 << h;
            HookList& list = _hookLists[h];
            if (want & bit) {
                if (!(c->_listed & bit)) {
                    std::vector<Component*>& m = list.members;
                    // Mostly a component just added, which goes at the end.
                    m.insert(!m.empty() && m.back()->_order < c->_order ? m.end() : PlaceOf(m, c->_order), c);
                    c->_listed |= bit;
                    ++list.changes;
                } else if (!(c->_wanted & bit)) {
                    --list.stale;
                }
            } else if (c->_wanted & bit) {
                ++list.stale;
            }
        }
        c->_wanted = want;
    }
    _relist.clear();
}

// Before a component is freed: out of every list.
void World::Unlist(Component* c) {
    for (int h = 0; h < kHooks; ++h) {
        const unsigned char bit = 1 << h;
        if (!(c->_listed & bit)) continue;
        HookList& list = _hookLists[h];
        list.members.erase(PlaceOf(list.members, c->_order));
        if (!(c->_wanted & bit)) --list.stale;
        ++list.changes;
    }
    c->_listed = c->_wanted = 0;
    if (c->_relisted) std::erase(_relist, c);
    c->_relisted = false;
}

// The first place in `m` at or after `order`.
std::vector<Component*>::iterator World::PlaceOf(std::vector<Component*>& m, unsigned long order) {
    return std::lower_bound(m.begin(), m.end(), order,
                            [](const Component* a, unsigned long o) { return a->_order < o; });
}

// Calls `call` on the components that have the hook and are live, in the order they were added, as a plain
// walk over every component checking each in turn would: components added during the walk wait for the
// next one, and one that becomes live ahead of the walk is reached, since the list is brought up to date
// after every call (so `_wanted` is as good as asking the component and its object again).
template <class Call> void World::Walk(Hook hook, Call&& call) {
    if (!_relist.empty()) ApplyRelists();
    HookList& list = _hookLists[hook];
    std::vector<Component*>& m = list.members;
    const unsigned char bit = 1 << hook;
    if (list.stale > 0 && list.stale * 4 >= m.size()) { // sweep out those that left
        std::erase_if(m, [bit](Component* c) {
            if (c->_wanted & bit) return false;
            c->_listed &= ~bit;
            return true;
        });
        list.stale = 0;
        ++list.changes;
    }
    const unsigned long end = _nextOrder;
    for (size_t k = 0; k < m.size();) {
        Component* c = m[k];
        const unsigned long order = c->_order;
        if (order >= end) break;
        if (!(c->_wanted & bit)) { // left the list, not swept out yet
            ++k;
            continue;
        }
        const unsigned long changes = list.changes;
        call(c);
        if (!_relist.empty()) ApplyRelists();
        if (list.changes == changes)
            ++k;
        else // c may be gone: go on after its place
            k = size_t(PlaceOf(m, order + 1) - m.begin());
    }
}

// Calls `call` on each system whose class has the hook: the empty ones marked themselves when first called.
// A system added during the calls waits for the next time.
template <class Call> void World::CallSystems(EngineSystem::Hook hook, Call&& call) {
    const size_t n = _systems.size();
    for (size_t i = 0; i < n; ++i)
        if (EngineSystem* s = _systems[i].get(); !s->HookEmpty(hook)) call(s);
}

World::~World() {
    std::vector<GameObject*> roots;
    for (auto* list : {&_objects, &_templates})
        for (auto& o : *list)
            if (!o->_parent) roots.push_back(o.get());
    DestroyNow(roots);
    _objects.clear();
    _templates.clear();
    _systemLookups.clear();
    _systems.clear();
    std::erase(g_live, this);
}

World* World::Current() { return g_live.empty() ? nullptr : g_live.back(); }

long World::frameCount() const { return Time::frameCount(); }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = obj.get();
    // A child of a template is a template too: it is not marked as placed, so Register ignores its
    // components and no hooks run on it.
    if (parent && parent->_isTemplate) {
        raw->_isTemplate = true;
        _templates.push_back(std::move(obj));
    } else {
        raw->_placed = true;
        _objects.push_back(std::move(obj));
    }
    if (parent) {
        raw->_parent = parent;
        Transform::HierarchyChanged();
        parent->_children.push_back(raw);
    }
    raw->UpdateActiveInHierarchy();
    // While something is being built the object only queues up; FinishBuild activates it once the
    // outermost build is over.
    if (raw->_placed && raw->_activeInHierarchy) {
        if (_building > 0)
            _pendingActivation.push_back(raw);
        else
            ActivateTree(raw);
    }
    return raw;
}

GameObject* World::CreateTemplate(std::string name) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = obj.get();
    raw->_isTemplate = true;
    raw->UpdateActiveInHierarchy();
    _templates.push_back(std::move(obj));
    return raw;
}

GameObject* World::FindTemplate(std::string_view name) const {
    // Only the roots of template trees are matched, and the first one with the name wins.
    for (auto& t : _templates)
        if (!t->_parent && t->name == name) return t.get();
    return nullptr;
}

void World::Register(Component* c) {
    GameObject* o = c->_gameObject;
    if (!o->_placed) return;
    _components.push_back(c);
    c->_order = _nextOrder++;
    Relist(c);
    Component::LiveChanged();
    if (_building == 0 && o->_activeInHierarchy) {
        c->_awoken = true;
        c->Awake();
        if (c->_enabled && o->_activeInHierarchy && !c->_destroyed) EnableComponent(c);
    }
}

void World::EnableComponent(Component* c) {
    // The flag pairs the two hooks: OnEnable runs once until DisableComponent clears it, and
    // OnDisable runs only after an OnEnable. Both flip it before calling the hook, so a nested
    // call finds it already changed.
    if (c->_onEnableCalled) return;
    c->_onEnableCalled = true;
    c->OnEnable();
}

void World::DisableComponent(Component* c) {
    if (!c->_onEnableCalled) return;
    c->_onEnableCalled = false;
    c->OnDisable();
}

void World::ActivateTree(GameObject* root) {
    if (_building > 0) {
        _pendingActivation.push_back(root);
        return;
    }
    PreOrder(root, [&](GameObject* o) {
        if (!o->_activeInHierarchy || !o->_placed) return;
        // By index and with a fresh size each time, because Awake may add components to this same
        // object. Register may already have woken those; their flags keep the hooks from running
        // twice.
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_destroyed) continue;
            if (!c->_awoken) {
                c->_awoken = true;
                c->Awake();
            }
            if (c->_enabled && o->_activeInHierarchy) EnableComponent(c);
        }
    });
}

void World::DeactivateTree(GameObject* root) {
    PreOrder(root, [&](GameObject* o) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            // _awoken is left set, so a later activation calls OnEnable again but not Awake.
            DisableComponent(c);
            _scheduler.StopAll(c); // sequences end with their object's activity
        }
    });
}

void World::FinishBuild() {
    std::vector<GameObject*> pending;
    pending.swap(_pendingActivation);
    for (GameObject* o : pending)
        if (!o->_destroyPending && o->_activeInHierarchy) ActivateTree(o);
    pending.clear();
    if (_pendingActivation.empty()) pending.swap(_pendingActivation); // kept for the next build's capacity
}

void World::Build(const std::function<void()>& builder) {
    ++_building;
    builder();
    // Only the outermost build activates: a nested one brings the count from 2 to 1 and leaves its
    // objects queued.
    if (--_building == 0) FinishBuild();
}

GameObject* World::CloneTree(const GameObject* original, GameObject* parent, CloneMap& map,
                             std::vector<GameObject*>& created) {
    auto obj = std::make_unique<GameObject>(this, original->name);
    GameObject* raw = obj.get();
    raw->tag = original->tag;
    raw->layer = original->layer;
    raw->_activeSelf = original->_activeSelf;
    // The copy is placed even when the original is a template; this is how a template becomes a
    // live object.
    raw->_placed = true;
    raw->transform.SetLocalPosition(original->transform.localPosition());
    raw->transform.SetLocalEulerAngles(original->transform.localEulerAngles());
    raw->transform.SetLocalScale(original->transform.localScale());
    _objects.push_back(std::move(obj));
    if (parent) {
        raw->_parent = parent;
        Transform::HierarchyChanged();
        parent->_children.push_back(raw);
    }
    raw->UpdateActiveInHierarchy();
    // Each original is paired with its copy here and for the components below, so that
    // RemapReferences can later work from the complete map.
    map.Add(original, raw);
    map.Add(&original->transform, &raw->transform);
    created.push_back(raw);
    for (auto& c : original->_components) {
        // A component already destroyed but not yet removed is not copied.
        if (c->_destroyed) continue;
        auto copy = c->Clone();
        map.Add(c.get(), copy.get());
        raw->Attach(std::move(copy));
    }
    for (GameObject* child : original->_children)
        CloneTree(child, raw, map, created);
    return raw;
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    return InstantiateTree(original, parent, nullptr);
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, GameObject* parent) {
    if (!original) return Instantiate(original, parent);
    return InstantiateTree(original, parent, &position);
}

GameObject* World::InstantiateTree(const GameObject* original, GameObject* parent, const Vector3* position) {
    // The map and the list borrow kept ones' capacity, handed back empty (a clone made from a
    // RemapReferences makes its own).
    CloneMap map;
    std::vector<GameObject*> created;
    std::swap(map, _cloneMapScratch);
    created.swap(_createdScratch);
    ++_building;
    GameObject* root = CloneTree(original, parent, map, created);
    root->name = original->name + "(Clone)";
    if (position) root->transform.SetPosition(*position);
    for (GameObject* o : created)
        for (auto& c : o->_components)
            c->RemapReferences(map);
    --_building;
    map.Clear();
    created.clear();
    std::swap(map, _cloneMapScratch);
    created.swap(_createdScratch);
    if (root->_activeInHierarchy) {
        if (_building > 0)
            _pendingActivation.push_back(root);
        else
            ActivateTree(root);
    }
    return root;
}

void World::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->_destroyPending) return;
    if (delaySeconds > 0) {
        // Counted in game time, which timeScale slows or stops: a delay of 2 asked for at time 10
        // falls due at 12. Until then the object is not marked and can still be found.
        _delayedDestroys.push_back({obj, Time::time() + double(delaySeconds)});
        return;
    }
    // Marks the whole tree but frees nothing. Live does not look at this mark, so active
    // components go on getting their hooks until the removal at the end of the frame.
    PreOrder(obj, [](GameObject* o) { o->_destroyPending = true; });
    _destroyQueued = true;
}

void World::Destroy(Component* c) {
    if (!c || c->_destroyed) return;
    c->_destroyed = true;
    Component::LiveChanged();
    c->Relist();
    if (c->_gameObject) c->_gameObject->ForgetLookups();
    _destroyQueued = true;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The mark goes on the root because UnloadScene looks at roots alone.
    while (obj->_parent)
        obj = obj->_parent; // the whole tree survives
    obj->_dontDestroyOnLoad = true;
}

GameObject* World::Find(std::string_view name) const {
    // Templates, inactive objects and those marked for destruction are passed over; among several
    // with the same name the earliest in the list is returned.
    for (auto& o : _objects)
        if (o->_activeInHierarchy && !o->_destroyPending && o->name == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : _objects)
        if (o->_activeInHierarchy && !o->_destroyPending && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (o->_activeInHierarchy && !o->_destroyPending && o->tag == tag) out.push_back(o.get());
    return out;
}

void World::DeleteComponent(Component* c) {
    DisableComponent(c);
    if (c->_awoken) c->OnDestroy();
    _scheduler.Forget(c);
    CallSystems(EngineSystem::kRemovedHook, [c](EngineSystem* s) { s->OnComponentRemoved(c); });
    Unlist(c);
    std::replace(_components.begin(), _components.end(), c, static_cast<Component*>(nullptr));
    Component::LiveChanged();
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
    // The lists borrow kept ones' capacity (a nested call from an OnDestroy makes its own). Each call
    // claims its trees with a pass number, so that a nested call leaves them alone, and removes them from
    // the world's lists in one walk of each list, however many objects go.
    static unsigned long s_passes = 0;
    const unsigned long pass = ++s_passes;
    std::vector<GameObject*> tree;
    tree.swap(_treeScratch);
    tree.clear();
    for (GameObject* root : roots) {
        if (root->_removalPass != 0) continue; // claimed by a call further out
        size_t first = tree.size();
        PreOrder(root, [&](GameObject* o) {
            o->_removalPass = pass;
            tree.push_back(o);
        });
        // Per tree, as its own call would: OnDisable, then OnDestroy and the systems' notice.
        for (size_t i = first; i < tree.size(); ++i) {
            GameObject* o = tree[i];
            o->_destroyPending = true;
            for (auto& c : o->_components) {
                DisableComponent(c.get());
                _scheduler.StopAll(c.get());
            }
        }
        for (size_t i = first; i < tree.size(); ++i)
            for (auto& c : tree[i]->_components) {
                if (c->_awoken) c->OnDestroy();
                c->_awoken = false;
                _scheduler.Forget(c.get());
                CallSystems(EngineSystem::kRemovedHook,
                            [&c](EngineSystem* s) { s->OnComponentRemoved(c.get()); });
            }
        if (root->_parent) std::erase(root->_parent->_children, root);
        root->_parent = nullptr;
        Transform::HierarchyChanged();
    }
    auto dying = [pass](const GameObject* o) { return o->_removalPass == pass; };
    for (Component*& c : _components)
        if (c && dying(c->_gameObject)) c = nullptr;
    for (int h = 0; h < kHooks; ++h) {
        HookList& list = _hookLists[h];
        const unsigned char bit = 1 << h;
        if (std::erase_if(list.members, [&](const Component* c) {
                if (!dying(c->_gameObject)) return false;
                if (!(c->_wanted & bit)) --list.stale;
                return true;
            }))
            ++list.changes;
    }
    std::erase_if(_relist, [&](const Component* c) { return dying(c->_gameObject); });
    Component::LiveChanged();
    std::erase_if(_delayedDestroys, [&](const DelayedDestroy& d) { return dying(d.obj); });
    std::erase_if(_pendingActivation, dying);
    auto dead = [&](const std::unique_ptr<GameObject>& p) { return dying(p.get()); };
    // Delete children before parents so that no object outlives its owner's list entry.
    std::vector<std::unique_ptr<GameObject>> doomed;
    doomed.swap(_doomedScratch);
    for (auto* list : {&_objects, &_templates}) {
        for (auto& p : *list)
            if (p && dead(p)) doomed.push_back(std::move(p));
        std::erase_if(*list, [](const std::unique_ptr<GameObject>& p) { return !p; });
    }
    doomed.clear();
    tree.clear();
    if (doomed.capacity() > _doomedScratch.capacity()) doomed.swap(_doomedScratch);
    if (tree.capacity() > _treeScratch.capacity()) tree.swap(_treeScratch);
}

void World::RemoveDestroyed() {
    if (!_destroyQueued) return;
    _destroyQueued = false;
    // Components destroyed on their own.
    for (auto& o : _objects) {
        if (o->_destroyPending) continue;
        auto& comps = o->_components;
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i]->_destroyed) DeleteComponent(comps[i].get());
        if (std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return c->_destroyed; }))
            o->ForgetLookups();
    }
    // Whole objects: the top-most destroyed ones take their trees with them. The list borrows a kept one's
    // capacity (and leaves it to a nested call that may come from an OnDestroy).
    std::vector<GameObject*> roots;
    roots.swap(_rootsScratch);
    roots.clear();
    for (auto* list : {&_objects, &_templates}) // a template goes as a scene object does
        for (auto& o : *list)
            if (o->_destroyPending && (!o->_parent || !o->_parent->_destroyPending)) roots.push_back(o.get());
    DestroyNow(roots);
    roots.clear();
    if (roots.capacity() > _rootsScratch.capacity()) roots.swap(_rootsScratch);
    std::erase(_components, nullptr);
    Component::LiveChanged();
}

void World::RunScheduledDestroys() {
    if (_delayedDestroys.empty()) return;
    double now = Time::time();
    // In place: Destroy without a delay does not touch the list.
    size_t kept = 0;
    // Entries not yet due slide to the front in their old order: at time 6, with entries due at 3,
    // 8 and 5, the first and third are destroyed, 8 moves to slot 0 and the list shrinks to 1.
    for (size_t i = 0; i < _delayedDestroys.size(); ++i) {
        DelayedDestroy d = _delayedDestroys[i];
        if (d.at <= now)
            Destroy(d.obj);
        else
            _delayedDestroys[kept++] = d;
    }
    _delayedDestroys.resize(kept);
}

void World::UnloadScene() {
    std::vector<GameObject*> roots;
    roots.swap(_rootsScratch);
    roots.clear();
    for (auto& o : _objects)
        if (!o->_parent && !o->_dontDestroyOnLoad) roots.push_back(o.get());
    for (auto& o : _templates)
        if (!o->_parent && !o->_dontDestroyOnLoad) roots.push_back(o.get());
    DestroyNow(roots);
    roots.clear();
    if (roots.capacity() > _rootsScratch.capacity()) roots.swap(_rootsScratch);
    std::erase(_components, nullptr);
    Component::LiveChanged();
}

void World::LoadScene(std::string_view name) {
    if (!SceneManager::HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // Only remembered here, so the running frame finishes with the old scene. Of several requests
    // in one frame the last counts.
    _pendingScene = std::string(name);
}

bool World::LoadSceneNow(std::string_view name) {
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    if (!builder) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    SceneManager::Builder build = *builder; // the registry may change while building
    // The old scene's OnDestroy hooks run while _sceneName still holds the old name.
    UnloadScene();
    _sceneName = std::string(name);
    ++_building;
    build(*this);
    // Objects are awake before the systems are told and sceneLoaded is raised, so listeners meet
    // an activated scene, unless an outer build is still open.
    if (--_building == 0) FinishBuild();
    for (auto& s : _systems)
        s->OnSceneLoaded();
    SceneManager::sceneLoaded.Raise(_sceneName);
    return true;
}

void World::Frame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    float capped = std::min(unscaledDelta, Time::maximumDeltaTime);
    Time::_realtime += unscaledDelta;
    Time::_unscaledDeltaTime = capped;
    Time::_unscaledTime += capped;
    Time::_deltaTime = capped * std::max(Time::timeScale, 0.0f);
    Time::_time += Time::_deltaTime;
    ++Time::_frameCount;

    // 1. Fixed steps; a change of fixedDeltaTime or timeScale inside a step counts at once.
    double frameTime = Time::_time;
    float frameDelta = Time::_deltaTime;
    while (true) {
        float step = std::max(Time::fixedDeltaTime, 0.0001f);
        if (Time::_fixedTime + step > frameTime + 1e-9) break;
        Time::_fixedTime += step;
        Time::_time = Time::_fixedTime;
        Time::_deltaTime = step;
        Time::_inFixedStep = true;
        Walk(kFixedHook, [](Component* c) {
            if (!c->_started) { // a component's first physics step may come before its first frame
                c->_started = true;
                c->Relist();
                c->Start();
                if (!Live(c)) return;
            }
            c->FixedUpdate();
        });
        CallSystems(EngineSystem::kFixedStepHook, [step](EngineSystem* s) { s->OnFixedStep(step); });
        _scheduler.RunFixedStep();
        Time::_inFixedStep = false;
    }
    Time::_time = frameTime;
    Time::_deltaTime = frameDelta;

    // 2. Input.
    CallSystems(EngineSystem::kInputHook, [](EngineSystem* s) { s->OnInput(); });

    // 3. Start, then Update.
    Walk(kStartHook, [](Component* c) {
        c->_started = true;
        c->Relist();
        c->Start();
    });
    Walk(kUpdateHook, [](Component* c) {
        if (c->_started) c->Update();
    });

    // 4. Timed sequences and delayed calls.
    _scheduler.RunFrame(Time::_frameCount);
    RunScheduledDestroys();

    // 5. Animators.
    CallSystems(EngineSystem::kAnimateHook, [](EngineSystem* s) { s->OnAnimate(Time::_deltaTime); });

    // 6. LateUpdate.
    Walk(kLateHook, [](Component* c) {
        if (c->_started) c->LateUpdate();
    });

    // 7. Rendering.
    CallSystems(EngineSystem::kRenderHook, [](EngineSystem* s) { s->OnRender(); });

    // 8. Removals, then a scene change asked for during the frame.
    RemoveDestroyed();
    if (!_pendingScene.empty()) {
        std::string next = std::move(_pendingScene);
        _pendingScene.clear();
        LoadSceneNow(next);
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    // Components registered by one of these hooks do not receive the current message.
    size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && Live(c)) c->OnApplicationFocus(hasFocus);
}

void World::SendApplicationPause(bool paused) {
    size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && Live(c)) c->OnApplicationPause(paused);
}

// The free functions work on the current World, so one must exist when they are called.
GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    return World::Current()->Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject* original, Vector3 position, GameObject* parent) {
    return World::Current()->Instantiate(original, position, parent);
}
void Destroy(GameObject* obj, float delaySeconds) { World::Current()->Destroy(obj, delaySeconds); }
void Destroy(Component* c) { World::Current()->Destroy(c); }
void DontDestroyOnLoad(GameObject* obj) { World::Current()->DontDestroyOnLoad(obj); }

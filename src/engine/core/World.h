#pragma once
#include "engine/core/CloneMap.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/time/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// All objects of the running game, the frame loop and scene changes. The engine runs one live world per
// process (debug builds assert it): destroy the old world before making the next. Game code reaches it
// through the free helpers at the end of this header.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    static World* Current();

    // Objects. While a scene is built their Awake/OnEnable wait until the builder is done,
    // so that builders can set fields first.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // An object kept out of the scene, for cloning; found by name even when inactive.
    GameObject* CreateTemplate(std::string name);
    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject* original, Vector3 position, GameObject* parent = nullptr);
    void Destroy(GameObject* obj, float delaySeconds = 0);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);

    GameObject* Find(std::string_view name) const; // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindTemplate(std::string_view name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : _objects) {
            if (o->_destroyPending || (!includeInactive && !o->_activeInHierarchy)) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : _objects) {
            if (o->_destroyPending || (!includeInactive && !o->_activeInHierarchy)) continue;
            for (auto& c : o->_components) // as GetComponents, without a list per object
                if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        }
        return out;
    }
    // Scene objects and templates, active or not.
    template <class T> std::vector<T*> FindObjectsOfTypeAll() const {
        std::vector<T*> out = FindObjectsOfType<T>(true);
        for (auto& o : _templates)
            o->GetComponentsInChildren(out, true);
        return out;
    }
    // The first of FindObjectsOfTypeAll<T>() for which `pred` holds, without making the list.
    template <class T, class Pred> T* FindObjectOfTypeAll(Pred pred) const {
        for (auto& o : _objects) {
            if (o->_destroyPending) continue;
            for (auto& c : o->_components)
                if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed && pred(*t)) return t;
        }
        for (auto& o : _templates)
            if (T* t = o->FindComponentInChildren<T>(pred, true)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

    // Scenes. LoadScene happens at the end of the frame; LoadSceneNow at once (start-up, tests).
    void LoadScene(std::string_view name);
    bool LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return _sceneName; }
    // Builds objects as a scene builder would, outside any registered scene (tests).
    void Build(const std::function<void()>& builder);

    // One frame of `unscaledDelta` seconds of real (or simulated real) time.
    void Frame(float unscaledDelta);
    long frameCount() const;

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    template <class T> T* GetSystem() const {
        const void* key = &SystemKey<T>::id;
        for (const SystemLookup& l : _systemLookups)
            if (l.key == key) return static_cast<T*>(l.found);
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                _systemLookups.push_back({key, t});
                return t;
            }
        return nullptr;
    }
    template <class T> T* GetOrAddSystem() {
        if (T* t = GetSystem<T>()) return t;
        auto s = std::make_unique<T>();
        T* raw = s.get();
        _systems.push_back(std::move(s));
        return raw;
    }
    Scheduler& scheduler() { return _scheduler; }

  private:
    friend class GameObject;
    friend class Component;
    static bool Live(const Component* c);
    void Register(Component* c);
    void ActivateTree(GameObject* root);   // objects that became active in the hierarchy
    void DeactivateTree(GameObject* root); // objects that stopped being so
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RemoveDestroyed();
    void DestroyNow(const std::vector<GameObject*>& roots); // whole trees, in the order given
    void DeleteComponent(Component* c);
    void RunScheduledDestroys();
    void UnloadScene();
    void FinishBuild();
    GameObject* CloneTree(const GameObject* original, GameObject* parent, CloneMap& map,
                          std::vector<GameObject*>& created);
    GameObject* InstantiateTree(const GameObject* original, GameObject* parent, const Vector3* position);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<GameObject>> _templates;
    std::vector<Component*> _components; // scene components in the order they were added
    // Per frame-loop hook, the live components that have it, in walk order (see Walk). Kept up to date a
    // component at a time: whatever changes what a list holds queues the component with Relist, and the
    // queue is worked through before a walk and after each call in one.
    enum Hook : unsigned char { kFixedHook, kStartHook, kUpdateHook, kLateHook, kHooks };
    struct HookList {
        std::vector<Component*> members; // by Component::_order
        size_t stale = 0;                // members that have left it but are not yet swept out
        unsigned long changes = 0;       // grows whenever members move
    };
    HookList _hookLists[kHooks];
    std::vector<Component*> _relist;
    unsigned long _nextOrder = 1;
    static unsigned char WantedLists(const Component* c);
    static std::vector<Component*>::iterator PlaceOf(std::vector<Component*>& m, unsigned long order);
    void Relist(Component* c);
    void ApplyRelists();
    void Unlist(Component* c);
    template <class Call> void Walk(Hook hook, Call&& call);
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    template <class Call> void CallSystems(EngineSystem::Hook hook, Call&& call);
    // Systems found by type, since hot code asks for them every frame; systems stay until the world goes.
    template <class T> struct SystemKey { static inline const char id = 0; };
    struct SystemLookup {
        const void* key;
        void* found; // a T* for the key's T
    };
    mutable std::vector<SystemLookup> _systemLookups;
    struct DelayedDestroy {
        GameObject* obj;
        double at;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<GameObject*> _pendingActivation; // built during a scene build
    std::vector<GameObject*> _rootsScratch;      // RemoveDestroyed's and UnloadScene's roots, kept
    std::vector<GameObject*> _treeScratch;       // DestroyNow's lists, the same
    std::vector<std::unique_ptr<GameObject>> _doomedScratch;
    CloneMap _cloneMapScratch; // Instantiate's, the same
    std::vector<GameObject*> _createdScratch;
    Scheduler _scheduler;
    std::string _sceneName;
    std::string _pendingScene;
    int _building = 0;
    bool _destroyQueued = false;
    double _fixedAccumulator = 0;
};

// Free helpers with the game's usual names, on the current world.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, GameObject* parent = nullptr);
void Destroy(GameObject* obj, float delaySeconds = 0);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* obj);

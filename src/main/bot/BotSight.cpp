#include "main/bot/BotSight.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
// Tells the bot when what it looked up may be gone: a scene was loaded, or a component went (an object
// that goes takes its components with it).
class SceneChanges : public EngineSystem {
  public:
    unsigned long changes = 0;
    unsigned long loads = 0;
    void OnComponentRemoved(Component*) override { ++changes; }
    void OnSceneLoaded() override {
        ++changes;
        ++loads;
    }
};
} // namespace

void BotSight::LookAt(World& world) {
    _world = &world;
    _changes = world.GetOrAddSystem<SceneChanges>();
}

unsigned long BotSight::sceneLoads() const { return static_cast<SceneChanges*>(_changes)->loads; }

const std::vector<GameObject*>& BotSight::Resolve(const char* key, bool byTag) {
    World& world = *_world;
    auto* changes = static_cast<SceneChanges*>(_changes);
    if (changes->changes != _seenEpoch || world.objects().size() != _seenObjects ||
        Transform::hierarchyEpoch() != _seenHierarchy) {
        _seen.clear();
        ++_generation;
        _seenEpoch = changes->changes;
        _seenObjects = world.objects().size();
        _seenHierarchy = Transform::hierarchyEpoch();
    }
    // The names are the game's constants, so the same address is the same name; another address with the
    // same text gets a sighting of its own the first time.
    for (Sighting& s : _seen)
        if (s.key == key && s.byTag == byTag) return s.objects;
    Sighting& s = _seen.emplace_back(Sighting{key, byTag, {}});
    for (const auto& o : world.objects())
        if (byTag ? o->tag == key : o->name == key) s.objects.push_back(o.get());
    return s.objects;
}

GameObject* BotSight::Find(const char* name) {
    for (GameObject* o : Resolve(name, false))
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* BotSight::FindWithTag(const char* tag) {
    for (GameObject* o : Resolve(tag, true))
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

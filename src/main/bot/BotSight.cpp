#include "main/bot/BotSight.h"

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cstring>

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

void BotSight::Refresh() {
    const World& world = *_world;
    auto* changes = static_cast<SceneChanges*>(_changes);
    if (changes->changes != _seenEpoch || world.objects().size() != _seenObjects ||
        Transform::hierarchyEpoch() != _seenHierarchy) {
        _sightings = 0;
        ++_generation;
        _seenEpoch = changes->changes;
        _seenObjects = world.objects().size();
        _seenHierarchy = Transform::hierarchyEpoch();
    }
}

size_t BotSight::Sight(const char* key, bool byTag) {
    // The names are the game's constants, so the same address is the same name; another address with the
    // same text gets a sighting of its own the first time.
    for (size_t i = 0; i < _sightings; ++i)
        if (_seen[i].key == key && _seen[i].byTag == byTag) return i;
    if (_sightings == _seen.size()) _seen.emplace_back();
    Sighting& s = _seen[_sightings++];
    s.key = key;
    s.byTag = byTag;
    s.objects.clear();
    // Most names differ in length from the one sought: those are passed over without reading them.
    const size_t length = std::strlen(key);
    for (const auto& o : _world->objects()) {
        const std::string& text = byTag ? o->tag : o->name;
        if (text.size() == length && std::memcmp(text.data(), key, length) == 0) s.objects.push_back(o.get());
    }
    return _sightings - 1;
}

const std::vector<GameObject*>& BotSight::Resolve(const char* key, bool byTag) {
    Refresh();
    return _seen[Sight(key, byTag)].objects;
}

const std::vector<GameObject*>& BotSight::Resolve(const char* key, bool byTag, Kept& kept) {
    Refresh();
    if (kept.generation != _generation) {
        kept.at = Sight(key, byTag);
        kept.generation = _generation;
    }
    return _seen[kept.at].objects;
}

GameObject* BotSight::FirstOn(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* BotSight::FirstOn(const char* key, bool byTag, Kept& kept) {
    const std::vector<GameObject*>& objects = Resolve(key, byTag, kept);
    if (kept.onLive != Component::liveEpoch()) {
        kept.on = FirstOn(objects);
        kept.onLive = Component::liveEpoch();
    }
    return kept.on;
}

GameObject* BotSight::Find(const char* name) { return FirstOn(Resolve(name, false)); }

GameObject* BotSight::FindWithTag(const char* tag) { return FirstOn(Resolve(tag, true)); }

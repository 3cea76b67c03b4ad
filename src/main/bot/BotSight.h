#pragma once
#include <cstddef>
#include <vector>

class GameObject;
class EngineSystem;
class World;

// How the bot finds what is on the screen: by name or by tag, including objects that are switched off (so
// that buttons that turn on are seen), resolved once per scene and again only when objects come or go. A
// small engine system counts scene loads and removed components, the world's object count shows new
// objects, and the hierarchy's epoch shows objects that go without a component of their own.
class BotSight {
  public:
    // The scene the look-ups are made in; call once a frame, before looking.
    void LookAt(World& world);

    // The first object of that name or tag that is on (active in the hierarchy), or null.
    GameObject* Find(const char* name);
    GameObject* FindWithTag(const char* tag);
    // Every object of that name or tag, on or off, in the scene's order.
    const std::vector<GameObject*>& All(const char* name) { return Resolve(name, false); }
    const std::vector<GameObject*>& AllWithTag(const char* tag) { return Resolve(tag, true); }

    // Counts that tell what was looked up may be stale: it changes whenever the look-ups are made afresh.
    unsigned long generation() const { return _generation; }
    // Scene loads seen, including a reload of the scene of the same name.
    unsigned long sceneLoads() const;

  private:
    const std::vector<GameObject*>& Resolve(const char* key, bool byTag);

    struct Sighting {
        const char* key;
        bool byTag;
        std::vector<GameObject*> objects;
    };
    World* _world = nullptr;
    EngineSystem* _changes = nullptr; // the world's SceneChanges, looked up once a frame
    std::vector<Sighting> _seen;
    unsigned long _generation = 0;
    unsigned long _seenEpoch = ~0ul;
    size_t _seenObjects = 0;
    unsigned long _seenHierarchy = ~0ul;
};

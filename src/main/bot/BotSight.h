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
    // Where a look-up made every frame was found, kept by the part that makes it (one per name it asks for):
    // while nothing comes or goes it is found again without a search.
    struct Kept {
        unsigned long generation = ~0ul; // the look-ups' generation `at` holds in
        size_t at = 0;
        // The one that was on, as of the live epoch it was picked at: an object that comes, goes, or goes on
        // or off (switched, or moved under another parent) grows that epoch.
        GameObject* on = nullptr;
        unsigned long onLive = ~0ul;
    };
    GameObject* Find(const char* name, Kept& kept) { return FirstOn(name, false, kept); }
    GameObject* FindWithTag(const char* tag, Kept& kept) { return FirstOn(tag, true, kept); }
    // Every object of that name or tag, on or off, in the scene's order.
    const std::vector<GameObject*>& All(const char* name) { return Resolve(name, false); }
    const std::vector<GameObject*>& AllWithTag(const char* tag) { return Resolve(tag, true); }
    const std::vector<GameObject*>& All(const char* name, Kept& kept) { return Resolve(name, false, kept); }
    const std::vector<GameObject*>& AllWithTag(const char* tag, Kept& kept) { return Resolve(tag, true, kept); }

    // Counts that tell what was looked up may be stale: it changes whenever the look-ups are made afresh.
    unsigned long generation() const { return _generation; }
    // Scene loads seen, including a reload of the scene of the same name.
    unsigned long sceneLoads() const;

  private:
    // The look-ups are made afresh when objects came or went.
    void Refresh();
    // Where the sighting of that key is (made now if it is not there yet).
    size_t Sight(const char* key, bool byTag);
    const std::vector<GameObject*>& Resolve(const char* key, bool byTag);
    const std::vector<GameObject*>& Resolve(const char* key, bool byTag, Kept& kept);
    static GameObject* FirstOn(const std::vector<GameObject*>& objects);
    GameObject* FirstOn(const char* key, bool byTag, Kept& kept);

    struct Sighting {
        const char* key;
        bool byTag;
        std::vector<GameObject*> objects;
    };
    World* _world = nullptr;
    EngineSystem* _changes = nullptr; // the world's SceneChanges, looked up once a frame
    std::vector<Sighting> _seen; // the first _sightings are current; the rest keep their room for reuse
    size_t _sightings = 0;
    unsigned long _generation = 0;
    unsigned long _seenEpoch = ~0ul;
    size_t _seenObjects = 0;
    unsigned long _seenHierarchy = ~0ul;
};

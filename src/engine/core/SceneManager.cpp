/*
 * Keeps the scene builders in one program-wide map by name, where the World looks them up, and
 * passes requests to change scene on to the current World.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

#include <map>

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    // Built on first use, so a registration made during another file's static initialisation works
    // whatever the order.
    static std::map<std::string, SceneManager::Builder, std::less<>> registry;
    return registry;
}
const std::string kNoScene;
} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return Registry().find(name) != Registry().end(); }

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry())
        out.push_back(k);
    return out;
}

void SceneManager::LoadScene(std::string_view name) {
    // Without a current World the request is dropped.
    if (World* w = World::Current()) w->LoadScene(name);
}

const std::string& SceneManager::ActiveSceneName() {
    World* w = World::Current();
    return w ? w->activeSceneName() : kNoScene;
}

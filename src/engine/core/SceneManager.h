#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class World;

// The registry of named scene builders and the way game code changes scene.
class SceneManager {
  public:
    using Builder = std::function<void(World&)>;
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static const Builder* FindBuilder(std::string_view name);
    static std::vector<std::string> SceneNames();

    // Replaces the current scene at the end of the frame; an unknown name is logged and ignored.
    static void LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();

    // Raised after a scene has been built, with its name.
    static inline Event<std::string> sceneLoaded;
};

#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/SandboxScene.h"

void RegisterScenes() { SceneManager::RegisterScene("sandbox", BuildSandboxScene); }

const char* FirstScene() { return "sandbox"; }

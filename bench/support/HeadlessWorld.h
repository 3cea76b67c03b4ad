#pragma once
// A headless world as the executable's headless run makes it: quiet log, fresh static state and store,
// the seeded game random generator, every scene registered.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "scenes/Scenes.h"

#include <memory>

inline std::unique_ptr<World> MakeHeadlessWorld() {
    Log::SetQuiet(true);
    StaticReset::ResetAll();
    SettingsStore::DeleteAll();
    Input::Clear();
    Random::InitState(7);
    Application::SetHeadless(true);
    RegisterScenes();
    return std::make_unique<World>();
}

#pragma once
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "game/StoredDateTime.h"
#include "rally/Player.h"
#include "scenes/ScoreHudBuilder.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// A real settings store in a fresh temporary directory, the device clock set to a known local moment,
// a single-player game, and the game scene's score side built by the game's own builder.
class ScoringTestWorld : public TestWorld {
  public:
    static inline const DateTime Start{2024, 3, 10, 12, 0, 0, DateTimeKind::Local};

    ScoringTestWorld() {
        DeviceClock::Set(Start, 60);
        Player::IsSinglePlayer = true;
    }

    // Loads a scene holding the score HUD (and whatever `extra` adds), then runs its first frame.
    void LoadHud(const std::function<void(World&)>& extra = {}, ScoreHudRefs refs = {}) {
        SceneManager::RegisterScene("score_hud_test", [this, extra, refs](World& w) {
            hud = BuildScoreHud(w, refs);
            if (extra) extra(w);
        });
        ASSERT_TRUE(world->LoadSceneNow("score_hud_test"));
        Frames(1);
    }

    // Closes and opens the store again: what a later launch would read.
    void Reopen() {
        SettingsStore::Close();
        SettingsStore::Open(dir);
    }

    static void StoreDate(const char* key, DateTime moment) {
        SettingsStore::SetString(key, StoredDateTime::Write(moment));
    }

    TempDataDir data;
    const std::string& dir = data.path;
    ScoreHudParts hud;
};

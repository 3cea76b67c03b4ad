/*
 * Gives the scene manager a builder for each scene name, so that a scene can later be opened by
 * its name alone. RegisterScenes passes every pair to Register, which wraps the builder in a
 * lambda that first runs BuildSoundCheck on the same world. Names come from shared constants where
 * one exists in this list and from literals elsewhere, and they must match what the callers of the
 * scene loader use.
 */
#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/ConsentScene.h"
#include "scenes/AvatarSheetScene.h"
#include "scenes/BossChallengeScene.h"
#include "scenes/GamePellScene.h"
#include "scenes/GoodiesMachineScene.h"
#include "scenes/GoodiesScene.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/LogoScene.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "scenes/Winner2Scene.h"
#include "scenes/WinnerScene.h"

namespace {
// Every scene starts with the stored mute choice applied, before any of its own objects is made.
void Register(const char* name, void (*build)(World&)) {
    // The lambda copies the function pointer, so it still works after Register has returned; a
    // capture by reference would dangle.
    SceneManager::RegisterScene(name, [build](World& world) {
        BuildSoundCheck(world);
        build(world);
    });
}
} // namespace

void RegisterScenes() {
    Register(ConsentSceneName, BuildConsentScene);
    Register("logo", BuildLogoScene);
    Register("splash", BuildSplashScene);
    Register("game_pell", BuildGamePell);
    Register(TwoPlayersSceneName, BuildTwoPlayers);
    Register("winner", BuildWinnerScene);
    Register("winner2", BuildWinner2Scene);
    Register("sandbox", BuildSandboxScene);
    Register(LeaderboardSceneName, BuildLeaderboardScene);
    Register("avatar_sheet", BuildAvatarSheetScene);
    Register("boss_challenge", BuildBossChallengeScene);
    Register(GoodiesSceneName, BuildGoodiesScene);
    Register(GoodiesMachineSceneName, BuildGoodiesMachineScene);
}

// The consent question comes first; it opens the publisher logo.
const char* FirstScene() { return ConsentSceneName; }

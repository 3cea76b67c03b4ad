/*
 * Ties scene names to the functions that build them, so that the scene manager can open a scene by
 * its name. RegisterScenes has to run before a scene is loaded by name, including the one
 * FirstScene returns, which is in the list too.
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
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "scenes/Winner2Scene.h"
#include "scenes/WinnerScene.h"

// Only passes the functions on; no scene is built here. A new scene needs a line in this list, and
// a renamed one must be changed wherever its name is loaded, since nothing checks the literals
// when compiling.
void RegisterScenes() {
    SceneManager::RegisterScene(ConsentSceneName, BuildConsentScene);
    SceneManager::RegisterScene("logo", BuildLogoScene);
    SceneManager::RegisterScene("splash", BuildSplashScene);
    SceneManager::RegisterScene("game_pell", BuildGamePell);
    SceneManager::RegisterScene(TwoPlayersSceneName, BuildTwoPlayers);
    SceneManager::RegisterScene("winner", BuildWinnerScene);
    SceneManager::RegisterScene("winner2", BuildWinner2Scene);
    SceneManager::RegisterScene("sandbox", BuildSandboxScene);
    SceneManager::RegisterScene(LeaderboardSceneName, BuildLeaderboardScene);
    SceneManager::RegisterScene("avatar_sheet", BuildAvatarSheetScene);
    SceneManager::RegisterScene("boss_challenge", BuildBossChallengeScene);
    SceneManager::RegisterScene(GoodiesSceneName, BuildGoodiesScene);
    SceneManager::RegisterScene(GoodiesMachineSceneName, BuildGoodiesMachineScene);
}

// The consent question comes first; it opens the publisher logo.
const char* FirstScene() { return ConsentSceneName; }

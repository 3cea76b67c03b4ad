/*
 * Runs the game-over sequence in two steps: the panel shows at once, then a coroutine waits
 * ShowUiDelay seconds, announces the controls and activates them.
 */
#include "scoring/GameOverParent.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "scoring/GameOver.h"

namespace {
StaticReset::Entry g_reset([] { GameOverParent::OnGameOverUiWillShow.Clear(); });
}

void GameOverParent::ShowGameOver() {
    Log::Message("Show Game Over");
    // The member GameOver hides the class of the same name here, hence the leading :: in the
    // template argument.
    if (auto* panel = GameOver ? GameOver->GetComponent<::GameOver>() : nullptr) panel->ShowGameOver();
    StartCoroutine(ShowUiAfterDelay());
}

Coroutine GameOverParent::ShowUiAfterDelay() {
    co_await WaitForSeconds{ShowUiDelay};
    // Raised first, so that listeners can clear their objects away before the controls appear.
    OnGameOverUiWillShow.Raise();
    if (GameOverUi) GameOverUi->SetActive(true);
}

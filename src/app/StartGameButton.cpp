/*
 * Turns a touch reported by the input handler into a delayed scene change: a hit starts the fades
 * and a timer, which calls LoadGame by name.
 */
#include "app/StartGameButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/store/SettingsStore.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "scoring/Score.h"

// This string must match the one HandleTouchStart passes to Invoke.
StartGameButton::StartGameButton() { RegisterInvoke("LoadGame", &StartGameButton::LoadGame); }

void StartGameButton::OnEnable() {
    _subs.Add(InputHandler::DidTouchStart, [this](Vector2 pos) { HandleTouchStart(pos); });
}

void StartGameButton::OnDisable() { _subs.Clear(); }

void StartGameButton::HandleTouchStart(Vector2 pos) {
    if (!BoxCollider2D || !ColliderBounds::Of(*BoxCollider2D).Contains(pos)) return;
    if (FadeOutObj) FadeOutObj->SetActive(true);
    if (MusicFadeOut) MusicFadeOut->SetTrigger(MusicFadeOutTrigger);
    Invoke("LoadGame", FaderTime);
}

void StartGameButton::LoadGame() {
    Player::IsSinglePlayer = IsSinglePlayer;
    if (IsSinglePlayer) {
        SceneManager::LoadScene("game_pell");
        return;
    }
    // Zeroed and saved before the load, so an earlier match's scores don't carry over; the
    // single-player path has already returned and leaves them untouched.
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 0);
    SettingsStore::SetInt(Score::PlayerTwoScoreKey, 0);
    SettingsStore::Save();
    SceneManager::LoadScene("2players");
}

/*
 * Tests each starting touch against the button's box; a hit shows the fade object and schedules
 * the scene change, so that the fade has time to play.
 */
#include "app/LoadSceneButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/render/Camera.h"
#include "rally/InputHandler.h"

// The name must match the one given to Invoke in HandleTouchStart.
LoadSceneButton::LoadSceneButton() { RegisterInvoke("LoadScene", &LoadSceneButton::LoadScene); }

void LoadSceneButton::OnEnable() {
    _subs.Add(InputHandler::DidTouchStart, [this](Vector2 pos) { HandleTouchStart(pos); });
}

void LoadSceneButton::OnDisable() { _subs.Clear(); }

void LoadSceneButton::HandleTouchStart(Vector2 pos) {
    if (!BoxCollider2D) return;
    if (IsScreenSpace) {
        Camera* cam = Camera::main();
        if (!cam) return;
        // The touch arrives in world coordinates and is converted to the box's pixels.
        Vector3 screen = cam->WorldToScreenPoint({pos.x, pos.y, 0});
        pos = {screen.x, screen.y};
    }
    if (!ColliderBounds::Of(*BoxCollider2D).Contains(pos)) return;
    if (FadeOutObj) FadeOutObj->SetActive(true);
    Invoke("LoadScene", LoadDelay);
}

void LoadSceneButton::LoadScene() { SceneManager::LoadScene(SceneName); }

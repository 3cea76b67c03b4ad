/*
 * Hides the canvas group of its object on Awake and reveals it when the game-over event fires; no
 * path here hides it again.
 */
#include "bosses/ShowWithGameOverUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "scoring/GameOverParent.h"

void ShowWithGameOverUi::Awake() { Show(false); }

void ShowWithGameOverUi::OnEnable() {
    _subs.Add(GameOverParent::OnGameOverUiWillShow, [this] { Show(true); });
}

void ShowWithGameOverUi::OnDisable() { _subs.Clear(); }

void ShowWithGameOverUi::Show(bool show) {
    auto* group = GetComponent<CanvasGroup>();
    // The group is created on first use, so the object needs none beforehand.
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group->alpha = show ? 1.0f : 0.0f;
    group->interactable = show;
    group->blocksRaycasts = show;
}

/*
 * Show and Hide switch input on the canvas group at once and set the flag that Update fades
 * towards, so a popup still fading out already lets clicks through.
 */
#include "services/PrivacyPopUp.h"

#include "engine/ui/CanvasGroup.h"
#include "game/Interpolation.h"

void PrivacyPopUp::Show() {
    if (!_canvasGroup) return;
    _canvasGroup->blocksRaycasts = true;
    _canvasGroup->interactable = true;
    _isShow = true;
}

void PrivacyPopUp::Hide() {
    if (!_canvasGroup) return;
    _canvasGroup->blocksRaycasts = false;
    _canvasGroup->interactable = false;
    _isShow = false;
}

void PrivacyPopUp::Update() {
    if (!_canvasGroup) return;
    _canvasGroup->alpha = Interpolation::SmoothDamp(_canvasGroup->alpha, _isShow ? 1.0f : 0.0f, _velocity, SmoothTime);
}

/*
 * Touch clicks and calls from code share one path, so both pass the same check before handlers
 * run.
 */
#include "engine/ui/Button.h"

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick() { Press(); }

/*
 * Ties the opacity of the captions to this component: 1 when it is enabled, 0 when it is disabled.
 */
#include "scoring/GameOverCaptions.h"

#include "engine/ui/CanvasGroup.h"

void GameOverCaptions::OnEnable() {
    if (Captions) Captions->alpha = 1;
}

void GameOverCaptions::OnDisable() {
    if (Captions) Captions->alpha = 0;
}

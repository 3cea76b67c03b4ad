/*
 * Deactivates its object at Start unless PlayerSelector reports its avatar as selected.
 */
#include "match/WinnerAnimation.h"

#include "engine/core/GameObject.h"
#include "gear/PlayerSelector.h"

void WinnerAnimation::Start() {
    if (!PlayerSelector::IsSelected(PlayerAvatar)) gameObject()->SetActive(false);
}

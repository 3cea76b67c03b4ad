/*
 * Copies the hand sprite from the selected avatar's template once, on Start, so a later change of
 * avatar is not followed. If the template, renderer or hand part is missing, the picture keeps its
 * sprite.
 */
#include "gear/HandSpriteReplacer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gear/PlayerSelector.h"
#include "gear/PlayerSpriteReplacer.h"

void HandSpriteReplacer::Start() {
    GameObject* source = PlayerSpriteReplacer::GetSelectedPlayer(PlayerSelector::GetSelectedAvatarFromDb());
    SpriteRenderer* own = GetComponent<SpriteRenderer>();
    if (!source || !own) return;
    for (SpriteRenderer* r : source->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (r->gameObject()->name == HandPartName) {
            own->sprite = r->sprite;
            return;
        }
    }
}

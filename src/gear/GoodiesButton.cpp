/*
 * Plays the prize machine button's press: it takes the pressed look and place, switches on the
 * arm, and tells listeners. Release undoes the look after PressedTime, while the arm stays on.
 */
#include "gear/GoodiesButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { GoodiesButton::OnButtonPressed.Clear(); });
} // namespace

void GoodiesButton::PressButton() {
    if (ButtonSound) ButtonSound->Play();
    // Sprite and position are saved before they are overwritten, since Release restores from these
    // fields.
    _origSprite = SpriteRenderer ? SpriteRenderer->sprite : nullptr;
    _origPosition = transform().position();
    if (PressedTransform) {
        transform().SetPosition(PressedTransform->transform.position());
        transform().SetLocalScale(PressedTransform->transform.localScale());
    }
    if (SpriteRenderer && Pressed) SpriteRenderer->sprite = Pressed;
    StartCoroutine(Release());
    if (ArmEffector) ArmEffector->SetEnabled(true);
    OnButtonPressed.Raise();
}

Coroutine GoodiesButton::Release() {
    co_await WaitForSeconds(PressedTime);
    transform().SetPosition(_origPosition);
    // The scale is not saved like the position, so the button is expected to rest at scale 1.
    transform().SetLocalScale({1, 1, 1});
    if (SpriteRenderer) SpriteRenderer->sprite = _origSprite;
}

void GoodiesButton::RemapReferences(const CloneMap& map) {
    map.Remap(ButtonSound);
    map.Remap(SpriteRenderer);
    map.Remap(PressedTransform);
    map.Remap(ArmEffector);
}

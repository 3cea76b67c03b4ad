/*
 * Listens to the assigned Menu's own event, not the static one shared by all menus, so another
 * menu's entry leaves this image alone.
 */
#include "app/ChangeImageOnMenuIn.h"

#include "app/MenuInAnimationDone.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ChangeImageOnMenuIn::OnEnable() {
    // Menu must be set before this component is enabled, or no subscription is made.
    if (!Menu) return;
    _subs.Add(Menu->OnInstanceDone, [this] {
        if (Image* image = GetComponent<Image>()) image->SetSprite(NewSprite);
    });
}

void ChangeImageOnMenuIn::OnDisable() { _subs.Clear(); }

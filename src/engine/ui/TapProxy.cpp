/*
 * Turns a submit into a tap at the element's screen centre and mirrors the target's active state
 * into `interactable`, overwriting other values before the base class tints.
 */
#include "engine/ui/TapProxy.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

void TapProxy::OnSubmit() {
    if (RectTransform* rt = rectTransform()) Input::Tap(rt->screenRect().center(), FingerId);
}

void TapProxy::LateUpdate() {
    interactable = target && target->activeInHierarchy();
    Selectable::LateUpdate();
}

void TapProxy::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(target);
}

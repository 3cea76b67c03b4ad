/*
 * Keeps the on/off value and shows it through the alpha of `graphic`. Clicks go through SetIsOn,
 * which raises the event only on a real change; Awake applies the starting value silently.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Graphic.h"

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    if (graphic) graphic->SetTint(Color(1, 1, 1, _isOn ? 1.0f : 0.0f));
    onValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    if (graphic) graphic->SetTint(Color(1, 1, 1, _isOn ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // A graphic that is also the target is left alone, or this would overwrite the tint the base
    // class just set.
    if (graphic && graphic != targetGraphic) graphic->SetTint(Color(1, 1, 1, _isOn ? 1.0f : 0.0f));
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic);
}

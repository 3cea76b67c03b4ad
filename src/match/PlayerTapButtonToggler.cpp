/*
 * Shows or hides a button in response to carousel events. Awake finds the button and its image,
 * movement hides them, and a delayed snap shows them if the avatar is not locked.
 */
#include "match/PlayerTapButtonToggler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gear/SnapSelector.h"
#include "gear/TouchRotator.h"
#include "missions/MissionListener.h"

void PlayerTapButtonToggler::Awake() {
    _button = GetComponent<Button>();
    _image = nullptr;
    // The button's own target graphic is preferred; when it is missing or not an Image, the
    // component on this object is used.
    if (_button && _button->targetGraphic) _image = dynamic_cast<Image*>(_button->targetGraphic);
    if (!_image) _image = GetComponent<Image>();
}

void PlayerTapButtonToggler::OnEnable() {
    _subs.Add(TouchRotator::OnDidMove, [this] { DisableButtonOnMove(); });
    _subs.Add(SnapSelector::OnDelayedSnap, [this](PlayerAvatar avatar) { ToggleButtonOnSelect(avatar); });
}

void PlayerTapButtonToggler::OnDisable() { _subs.Clear(); }

void PlayerTapButtonToggler::RemapReferences(const CloneMap& map) {
    // A clone must act on its own button and image, not on those of the object it was copied from.
    map.Remap(_button);
    map.Remap(_image);
}

void PlayerTapButtonToggler::DisableButtonOnMove() { Show(false); }

void PlayerTapButtonToggler::ToggleButtonOnSelect(PlayerAvatar playerAvatar) {
    Show(!MissionListener::IsLocked(playerAvatar));
}

void PlayerTapButtonToggler::Show(bool show) {
    // Only the alpha changes; the image keeps its colour.
    if (_image) _image->SetAlpha(show ? 1.0f : 0.0f);
    // Alpha alone would leave an invisible button enabled.
    if (_button) _button->SetEnabled(show);
}

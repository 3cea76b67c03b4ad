/*
 * Holds the shared behaviour of ball and bat entries. Each entry announces its state through
 * OnShowChange, first on Start and then whenever its selector reports a selection. Lock state
 * comes from GearLocker and selection from the Selector, both looked up through the entry's
 * item().
 */
#include "gear/GearScreenEntry.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/system/StaticReset.h"
#include "gear/GearLocker.h"
#include "gear/GearPopUp.h"
#include "gear/GearScreenBall.h"
#include "gear/GearScreenBat.h"
#include "missions/MissionPopUpButton.h"
#include "ui/GreyScaler.h"

namespace {
// OnShowChange is a static of the template, so balls and bats have separate events and both need
// clearing.
StaticReset::Entry g_reset([] {
    GearScreenBall::OnShowChange.Clear();
    GearScreenBat::OnShowChange.Clear();
});
} // namespace

template <class Entry, class Item, class Selector> void GearScreenEntry<Entry, Item, Selector>::OnEnable() {
    // The selected item is ignored because every enabled entry must refresh: when B replaces A, A
    // has to lose its glow as well as B gain one.
    _subs.Add(Entry::SelectedEvent(), [this](Item) { RaiseShowChange(); });
    _subs.Add(assets::scripts::GearPopUp::OnShowPopUp, [this] { _popUpShowing = true; });
    _subs.Add(MissionPopUpButton::OnHidePopUp, [this] { _popUpShowing = false; });
}

template <class Entry, class Item, class Selector> void GearScreenEntry<Entry, Item, Selector>::OnDisable() {
    _subs.Clear();
}

template <class Entry, class Item, class Selector> void GearScreenEntry<Entry, Item, Selector>::Start() {
    RaiseShowChange();
}

template <class Entry, class Item, class Selector>
void GearScreenEntry<Entry, Item, Selector>::RaiseShowChange() {
    if (OnShowChange.HasListeners()) OnShowChange.Raise(GreyScaler, Glow, IsLocked(), IsSelected());
}

template <class Entry, class Item, class Selector>
bool GearScreenEntry<Entry, Item, Selector>::IsLocked() const {
    return GearLocker::IsLocked(item());
}

template <class Entry, class Item, class Selector>
bool GearScreenEntry<Entry, Item, Selector>::IsSelected() const {
    return Selector::IsSelected(item());
}

// The pop-up event is shared, so a pop-up raised by a locked ball also blocks the enabled bat
// entries until it is hidden.
template <class Entry, class Item, class Selector> void GearScreenEntry<Entry, Item, Selector>::Select() {
    if (_popUpShowing || IsSelected()) return;
    if (IsLocked()) {
        assets::scripts::GearPopUp::FireOnShowPopUp();
        return;
    }
    if (SelectSound) SelectSound->Play();
    Selector::Select(item());
}

template <class Entry, class Item, class Selector>
void GearScreenEntry<Entry, Item, Selector>::RemapReferences(const CloneMap& map) {
    map.Remap(Glow);
    map.Remap(GreyScaler);
    map.Remap(SelectSound);
    map.Remap(LockedSound);
}

// The member definitions live in this source file, so a new kind of entry needs its own
// instantiation here or it will not link.
template class GearScreenEntry<GearScreenBall, BallSprite, BallSelector>;
template class GearScreenEntry<GearScreenBat, BatSprite, BatSelector>;

/*
 * Forwards one named call to two events, first the static one and then this instance's own. Only
 * the static event needs the reset hook, since the other ends with its component.
 */
#include "app/MenuInAnimationDone.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { MenuInAnimationDone::OnDone.Clear(); });
}

MenuInAnimationDone::MenuInAnimationDone() { RegisterInvoke("FireEvent", &MenuInAnimationDone::FireEvent); }

void MenuInAnimationDone::FireEvent() {
    OnDone.Raise();
    OnInstanceDone.Raise();
}

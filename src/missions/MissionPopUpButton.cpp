/*
 * Relays a click as a static event, whose listeners are dropped on a static reset.
 */
#include "missions/MissionPopUpButton.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { MissionPopUpButton::OnHidePopUp.Clear(); });
} // namespace

void MissionPopUpButton::Click() { OnHidePopUp.Raise(); }

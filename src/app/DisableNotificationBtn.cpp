/*
 * Turns a click into a static event, whose listeners are dropped at a static reset.
 */
#include "app/DisableNotificationBtn.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { DisableNotificationBtn::OnClick.Clear(); });
} // namespace

void DisableNotificationBtn::Click() { OnClick.Raise(); }

/*
 * Turns a click into a static event, whose listeners are dropped at a static reset.
 */
#include "app/EnableNotificationBtn.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { EnableNotificationBtn::OnClick.Clear(); });
} // namespace

void EnableNotificationBtn::Click() { OnClick.Raise(); }

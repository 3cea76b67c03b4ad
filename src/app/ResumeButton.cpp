/*
 * Raises the static resume event and leaves the resuming itself to the listeners.
 */
#include "app/ResumeButton.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { ResumeButton::OnResumeClick.Clear(); });
} // namespace

void ResumeButton::Click() { OnResumeClick.Raise(); }

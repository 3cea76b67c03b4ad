/*
 * Raises the button's answer through a static event shared by all consent buttons.
 */
#include "services/ConsentBtn.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { ConsentBtn::OnConsent.Clear(); });
}

void ConsentBtn::Tap() { OnConsent.Raise(Value); }

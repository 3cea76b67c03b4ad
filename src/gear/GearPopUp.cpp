/*
 * Drops the listeners of the gear pop-up event on a static reset.
 */
#include "gear/GearPopUp.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { assets::scripts::GearPopUp::OnShowPopUp.Clear(); });
} // namespace

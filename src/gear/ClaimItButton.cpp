/*
 * Drops the listeners of the static click event on a static reset.
 */
#include "gear/ClaimItButton.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { ClaimItButton::OnClick.Clear(); });
} // namespace

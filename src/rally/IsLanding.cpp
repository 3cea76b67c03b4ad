/*
 * Raises a static event, without any data, whenever the landing state is left.
 */
#include "rally/IsLanding.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { IsLanding::OnPlayerLanded.Clear(); });
} // namespace

void IsLanding::OnStateExit(Animator&, const AnimatorStateInfo&, int) { OnPlayerLanded.Raise(); }

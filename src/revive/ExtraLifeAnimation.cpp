/*
 * Raises the finished event and then switches its object off, so listeners run first. Deactivate
 * is registered to be callable by name.
 */
#include "revive/ExtraLifeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { ExtraLifeAnimation::OnExtraLifeAnimationFinished.Clear(); });
} // namespace

ExtraLifeAnimation::ExtraLifeAnimation() { RegisterInvoke("Deactivate", &ExtraLifeAnimation::Deactivate); }

void ExtraLifeAnimation::Deactivate() {
    OnExtraLifeAnimationFinished.Raise();
    gameObject()->SetActive(false);
}

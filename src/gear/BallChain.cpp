/*
 * Sets off the down-up animation when the goodies button is pressed, while enabled, and passes the
 * animation's call on as an event. The name registered in the constructor must match the one the
 * animation calls.
 */
#include "gear/BallChain.h"

#include "engine/animation/Animator.h"
#include "engine/system/StaticReset.h"
#include "gear/GoodiesButton.h"

namespace {
StaticReset::Entry g_reset([] { BallChain::OnYellowScreenShowing.Clear(); });
} // namespace

BallChain::BallChain() { RegisterInvoke("YellowScreenShowing", &BallChain::YellowScreenShowing); }

void BallChain::OnEnable() {
    _subs.Add(GoodiesButton::OnButtonPressed, [this] {
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger(DownUpTrigger);
    });
}

void BallChain::OnDisable() { _subs.Clear(); }

void BallChain::YellowScreenShowing() { OnYellowScreenShowing.Raise(); }

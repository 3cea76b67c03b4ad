/*
 * Puts the praise object away: three events and one invoke by name all lead to DisableNow, which
 * announces the removal and then deactivates the object.
 */
#include "scoring/DisableSuperlativeText.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "scoring/Score.h"
#include "scoring/TextHider.h"
#include "wall/WallExploder.h"

namespace {
StaticReset::Entry g_reset([] { DisableSuperlativeText::OnDisableSuperlative.Clear(); });
}

DisableSuperlativeText::DisableSuperlativeText() {
    // Registers the method under the name the animation calls, so the two strings must match.
    RegisterInvoke("DisableNow", &DisableSuperlativeText::DisableNow);
}

void DisableSuperlativeText::OnEnable() {
    _subs.Add(WallExploder::OnCanExplode, [this] { DisableNow(); });
    _subs.Add(TextHider::OnHideTexts, [this] { DisableNow(); });
    _subs.Add(Score::OnGameOver, [this](int, bool) { DisableNow(); });
}

void DisableSuperlativeText::OnDisable() { _subs.Clear(); }

void DisableSuperlativeText::DisableNow() {
    // Raised before the object is deactivated, so listeners run while it is still active.
    if (OnDisableSuperlative.HasListeners()) OnDisableSuperlative.Raise();
    gameObject()->SetActive(false);
}

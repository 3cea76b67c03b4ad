/*
 * Both in-air hit events, the whack's and the jump's, lead to PointAtHitter, which switches the
 * checker's PlayerBottom between two feet transforms.
 */
#include "match/TurnPlayerBottom.h"

#include "engine/core/CloneMap.h"
#include "engine/core/CloneRemap.h"
#include "rally/IsJumping.h"
#include "rally/IsWhackingInAir.h"
#include "rally/Player.h"
#include "scoring/BottomSmashChecker.h"

void TurnPlayerBottom::OnEnable() {
    _subs.Add(IsWhackingInAir::OnHitBallInAir, [this](Transform*) { PointAtHitter(); });
    _subs.Add(IsJumping::OnHitBallInAir, [this](Transform*) { PointAtHitter(); });
}

void TurnPlayerBottom::OnDisable() { _subs.Clear(); }

void TurnPlayerBottom::PointAtHitter() {
    if (!Checker) return;
    // Only player two is asked: with no PlayerTwo set, or when it is not that player's turn,
    // player one's feet are used.
    Checker->PlayerBottom = PlayerTwo && PlayerTwo->isTurn() ? PlayerTwoBottom : PlayerOneBottom;
}

void TurnPlayerBottom::RemapReferences(const CloneMap& map) {
    map.Remap(Checker);
    map.Remap(PlayerTwo);
    RemapTransform(map, PlayerOneBottom);
    RemapTransform(map, PlayerTwoBottom);
}

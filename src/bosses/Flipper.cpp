/*
 * Turns the camera about its z axis on wall hits and resets it on an explosion; without a camera
 * both do nothing.
 */
#include "bosses/Flipper.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "rally/BallHitWall.h"
#include "wall/WallExploder.h"

#include <cmath>
#include <limits>

void Flipper::OnEnable() {
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject*) { Flip(); });
    _subs.Add(WallExploder::OnExplode, [this] { Upright(); });
}

void Flipper::OnDisable() { _subs.Clear(); }

void Flipper::Flip() {
    if (!CameraTransform) return;
    // Only an exact 0 is below the smallest positive float, so 0 becomes 180 and any other angle
    // goes back to 0.
    bool upright = std::fabs(CameraTransform->eulerAngles().z) < std::numeric_limits<float>::denorm_min();
    CameraTransform->SetEulerAngles({0, 0, upright ? 180.0f : 0.0f});
}

void Flipper::Upright() {
    if (CameraTransform) CameraTransform->SetEulerAngles({0, 0, 0});
}

void Flipper::RemapReferences(const CloneMap& map) { map.Remap(CameraTransform); }

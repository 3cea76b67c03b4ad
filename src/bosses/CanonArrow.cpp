/*
 * Runs the aim as a timed chain: MoveArrow starts the swing, StopMoving freezes it after 1 to 2
 * seconds, and SelectDirection raises the direction half a second later. A shot thus comes 1.5 to
 * 2.5 seconds after the catch unless CancelAim breaks the chain.
 */
#include "bosses/CanonArrow.h"

#include "engine/animation/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"

#include <cmath>

namespace {
StaticReset::Entry g_reset([] { CanonArrow::OnDirectionSelected.Clear(); });
} // namespace

CanonArrow::CanonArrow() {
    // Invoke finds its methods by these names, so they must match the strings used below.
    RegisterInvoke("StopMoving", &CanonArrow::StopMoving);
    RegisterInvoke("SelectDirection", &CanonArrow::SelectDirection);
}

void CanonArrow::Start() {
    _animator = GetComponent<Animator>();
    if (ArrowSprite) ArrowSprite->SetEnabled(false);
}

void CanonArrow::MoveArrow() {
    if (!_animator) _animator = GetComponent<Animator>();
    if (ArrowSprite) ArrowSprite->SetEnabled(true);
    if (_animator) _animator->SetSpeed(1);
    Invoke("StopMoving", Random::Range(1.0f, 2.0f));
}

void CanonArrow::StopMoving() {
    if (_animator) _animator->SetSpeed(0);
    Invoke("SelectDirection", 0.5f);
}

void CanonArrow::SelectDirection() {
    // The arrow's right-hand axis points into the boss; the ball leaves the other way.
    float a = transform().eulerAngles().z * 3.14159265f / 180;
    // With the arrow at 0 degrees this gives (-1, 0), straight at the player; at 90 degrees it
    // gives (0, -1).
    OnDirectionSelected.Raise(Vector2{-std::cos(a), -std::sin(a)});
    if (ArrowSprite) ArrowSprite->SetEnabled(false);
}

void CanonArrow::CancelAim() {
    // Without a name this drops whichever of the two steps is pending.
    CancelInvoke();
    if (_animator) _animator->SetSpeed(0);
    if (ArrowSprite) ArrowSprite->SetEnabled(false);
}

void CanonArrow::RemapReferences(const CloneMap& map) { map.Remap(ArrowSprite); }

/*
 * Uses the "bar" animation as a gauge, jumping to the time that matches each reported wall
 * position.
 */
#include "bosses/InGameBossProgressBar.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "wall/WallFaceChanger.h"

#include <algorithm>

float InGameBossProgressBar::BarTime(float wallPosition) {
    // Position 1 gives 0.01, 0.5 gives about 0.45, and 0 gives about 0.90, which the next line
    // lifts to 0.99.
    float t = std::clamp((1 - wallPosition) / 1.11f, 0.01f, 0.99f);
    return t > 0.89f ? 0.99f : t;
}

void InGameBossProgressBar::Awake() {
    _animator = GetComponent<Animator>();
    if (_animator) _animator->Play("bar", 0, 0);
}

void InGameBossProgressBar::OnEnable() {
    _subs.Add(WallFaceChanger::OnNormalizedWallPositionChange, [this](float pos) {
        if (_animator) _animator->Play("bar", 0, BarTime(pos));
    });
}

void InGameBossProgressBar::OnDisable() { _subs.Clear(); }

#include "scoring/LevelBar.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "scoring/LevelsMap.h"
#include "scoring/TotalScoreCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The game's interpolation helpers cannot share a file with the animator's header (both name an
// Interpolation), so the two formulas are spelled out here.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}
} // namespace

float LevelBar::BarPosition(int totalScore) {
    int next = LevelsMap::GetNextLevelUp(totalScore);
    if (next == LevelsMap::NoLevel) return MaxBarPos;
    int prev = LevelsMap::GetPrevLevel(totalScore);
    float fraction = InverseLerp(float(prev), float(next), float(totalScore));
    return Lerp(MinBarPos, MaxBarPos, fraction);
}

void LevelBar::Awake() { _animator = GetComponent<Animator>(); }

void LevelBar::Start() {
    int total = TotalScoreCounter::GetTotalScore();
    if (!TestScore.empty()) {
        Log::Warning("LevelBar: Using Test Score!");
        total = TestScore.front();
    }
    int next = LevelsMap::GetNextLevelUp(total);
    std::string text = "Score: " + std::to_string(total);
    if (!LevelsMap::IsMaxLevel(LevelsMap::GetLevelNum(total))) text += "/" + std::to_string(next);
    if (BarText) BarText->text = text;
    _barPos = BarPosition(total);
}

void LevelBar::Update() {
    if (!_animationDone) {
        if (_animator) {
            float t = _animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
            if (t - std::floor(t) >= _barPos) _animationDone = true;
        } else {
            _animationDone = true; // nothing to wait for
        }
    }
    if (!_animationDone) return;
    // The bar fills up to its place and stays there.
    if (_animator) _animator->Play("bar", 0, _barPos);
    if (BarEdge && _barPos >= EdgeBarPos) BarEdge->SetActive(true);
}

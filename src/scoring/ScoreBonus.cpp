/*
 * Picks the award for a bat hit and raises it as either a plain or a bonus event. The smash and
 * ground handlers only note an amount and a label; UpdateScore, run by Ball::OnAfterHitBatEvents,
 * spends that note, or raises the plain point when there is none. A bonus must therefore be noted
 * before that event to count for the same hit. The flag for showing the bonus affects the flashing
 * text, not the points.
 */
#include "scoring/ScoreBonus.h"

#include "bosses/BossLevel.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Text.h"
#include "rally/Ball.h"
#include "rally/IsWhackingOnGround.h"
#include "revive/PowerUps.h"
#include "scoring/BottomSmashCombo.h"
#include "scoring/DisableSuperlativeText.h"
#include "wall/WallExploder.h"

#include <string>

namespace {
StaticReset::Entry g_reset([] {
    ScoreBonus::OnNormalScore.Clear();
    ScoreBonus::OnBonusScore.Clear();
});
} // namespace

void ScoreBonus::OnEnable() {
    _subs.Add(BottomSmashCombo::OnBottomSmashCombo, [this](int combo) { BottomSmashBonus(combo); });
    _subs.Add(IsWhackingOnGround::OnHitBallOnGround, [this] { GroundSmashBonus(); });
    _subs.Add(Ball::OnAfterHitBatEvents, [this](int, Transform*) { UpdateScore(); });
    _subs.Add(WallExploder::OnCanExplode, [this] { DisableShowingBonusText(); });
    _subs.Add(DisableSuperlativeText::OnDisableSuperlative, [this] { AllowShowingBonusText(); });
    _subs.Add(BossLevel::OnIsBossLevel, [this] { SetBossLevel(); });
}

void ScoreBonus::OnDisable() { _subs.Clear(); }

void ScoreBonus::Start() {
    _animator = GetComponent<Animator>();
    _text = GetComponent<Text>();
    _showBonus = true;
}

void ScoreBonus::BottomSmashBonus(int combo) {
    switch (combo) {
    case 1:
        _amount = 10;
        _type = "Top Smash!";
        break;
    case 2:
        _amount = 20;
        _type = "Double Top Smash!";
        break;
    case 3:
        _amount = 30;
        _type = "Triple Top Smash!";
        break;
    // Runs of 4 and longer all pay 40, as would a combo below 1.
    default:
        _amount = 40;
        _type = "SUPER TOP SMASH!";
        break;
    }
}

void ScoreBonus::GroundSmashBonus() {
    // Replaces any amount already noted: if a smash and a ground hit are both reported before
    // UpdateScore, the later one counts.
    _amount = 2;
    _type = "Ground Hit!";
}

bool ScoreBonus::IsScoreDoubled() {
    // Without a power-up manager in the scene nothing is doubled.
    if (!PowerUps::Instance) return false;
    PowerUps::Type active = PowerUps::Instance->_activePowerUp;
    return active == PowerUps::Type::ScoreX2 || active == PowerUps::Type::AllPowerUps;
}

void ScoreBonus::UpdateScore() {
    bool doubled = IsScoreDoubled();
    if (_amount <= 0 || _type.empty()) {
        OnNormalScore.Raise(doubled ? 2 : 1);
        return;
    }
    // Doubling comes before the text is built, so a triple smash shows "+60 Triple Top Smash!" and
    // also raises 60.
    if (doubled) _amount *= 2;
    if (_showBonus) {
        if (_text) _text->SetText(FormatBonusText());
        if (_animator) _animator->SetTrigger("show_bonus_text");
    }
    OnBonusScore.Raise(_amount);
    // Clearing the note makes the next hit a plain one unless a handler notes a new bonus.
    _amount = 0;
    _type.clear();
}

std::string ScoreBonus::FormatBonusText() const {
    // On a boss level only the number is left out of the text; the bonus event still carries the
    // points.
    if (_isBossLevel) return _type;
    return "+" + std::to_string(_amount) + " " + _type;
}

void ScoreBonus::DisableShowingBonusText() { _showBonus = false; }
void ScoreBonus::AllowShowingBonusText() { _showBonus = true; }
void ScoreBonus::SetBossLevel() { _isBossLevel = true; }

/*
 * Answers each newly unlocked avatar with one of two animator triggers, and does nothing without
 * an Animator.
 */
#include "missions/LogoAnimator.h"

#include "engine/animation/Animator.h"
#include "missions/PlayerUnlockedEvent.h"
#include "scoring/LevelsMap.h"

void LogoAnimator::OnEnable() {
    _subs.Add(assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked,
              [this](PlayerAvatar avatar) { HandleNewPlayerUnlocked(avatar); });
}

void LogoAnimator::OnDisable() { _subs.Clear(); }

void LogoAnimator::HandleNewPlayerUnlocked(PlayerAvatar avatar) {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    // An avatar listed in the levels table counts as won by score, so editing that table also
    // changes which animation plays.
    bool byLevel = AvatarGoal::Find(LevelsMap::Levels, avatar).has_value();
    animator->SetTrigger(byLevel ? LevelUpTrigger : UnlockedTrigger);
}

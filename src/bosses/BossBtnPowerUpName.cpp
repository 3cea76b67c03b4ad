/*
 * Translates the selected boss into a reward line and writes it to the Text found in Awake, each
 * time NextBossSelector raises a selection.
 */
#include "bosses/BossBtnPowerUpName.h"

#include "bosses/BossToPowerUpMap.h"
#include "bosses/NextBossSelector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::optional<std::string> BossBtnPowerUpName::RewardText(Boss boss, bool isImpossible) {
    // Impossible mode is decided first, so the boss does not matter there.
    if (isImpossible) return "Get MAX POWER!";
    auto it = BossToPowerUpMap::Bosses.find(boss);
    // A boss missing from the map counts as None and gives no text.
    PowerUpsType powerUp = it != BossToPowerUpMap::Bosses.end() ? it->second : PowerUpsType::None;
    switch (powerUp) {
    case PowerUpsType::ExtraLife:
        return "Get EXTRA LIFE!";
    case PowerUpsType::SuperBall:
        return "Get Smash Boost!";
    case PowerUpsType::ScoreX2:
        return "Get Score Boost!";
    case PowerUpsType::AllPowerUps:
        return "Get MAX POWER!";
    case PowerUpsType::None:
        break;
    }
    return std::nullopt;
}

void BossBtnPowerUpName::Awake() { _text = GetComponent<Text>(); }

void BossBtnPowerUpName::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected, [this](Boss boss, bool isImpossible, bool) {
        // With no reward text the element keeps what it showed before.
        if (std::optional<std::string> text = RewardText(boss, isImpossible); text && _text)
            _text->text = *text;
    });
}

void BossBtnPowerUpName::OnDisable() { _subs.Clear(); }

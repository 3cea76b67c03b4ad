/*
 * Switches the badge image on after a power-up becomes active, reading the active kind from
 * PowerUps and not from the event. Nothing here switches the image off again.
 */
#include "scoring/ShowIfScoreX2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "revive/PowerUps.h"

void ShowIfScoreX2::OnEnable() {
    _subs.Add(PowerUps::OnPowerUpActive, [this](PowerUps::Type, DateTime) { ToggleImage(); });
}

void ShowIfScoreX2::OnDisable() { _subs.Clear(); }

void ShowIfScoreX2::ToggleImage() {
    if (!PowerUps::Instance) return;
    PowerUps::Type active = PowerUps::Instance->_activePowerUp;
    if (active != PowerUps::Type::ScoreX2 && active != PowerUps::Type::AllPowerUps) return;
    if (auto* image = GetComponent<Image>()) image->SetEnabled(true);
}

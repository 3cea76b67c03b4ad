/*
 * The default ball enables its activator in Awake, without waiting for an event. After that, each
 * power-up event enables the matching ball's activator and deactivates the others, the default one
 * included.
 */
#include "revive/PowerUpBall3D.h"

#include "engine/core/GameObject.h"
#include "revive/PowerUps.h"
#include "ui/MoveBallToPlaceAndShowAfterMenuIn.h"

void PowerUpBall3D::Awake() {
    _activator = GetComponentInChildren<MoveBallToPlaceAndShowAfterMenuIn>(true);
    if (IsDefaultBall && _activator) _activator->SetEnabled(true);
}

void PowerUpBall3D::OnEnable() {
    _subs.Add(PowerUps::OnPowerUpActive, [this](PowerUps::Type powerUp, DateTime) {
        if (powerUp == PowerUpType) {
            if (_activator) _activator->SetEnabled(true);
        } else {
            gameObject()->SetActive(false);
        }
    });
}

void PowerUpBall3D::OnDisable() { _subs.Clear(); }

/*
 * Waits for the power-up announcement and applies the first mapping whose type equals it. The
 * comparison is exact, so None and AllPowerUps need entries of their own, or the error is logged.
 */
#include "revive/PowerupMaterialSelector.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "game/EnumNames.h"
#include "revive/PowerUps.h"

void PowerupMaterialSelector::OnEnable() {
    _subs.Add(PowerUps::OnPowerUpActive, [this](PowerUps::Type powerUp, DateTime) {
        for (const PowerUpMaterial& pair : PowerUpMaterials) {
            if (pair.PowerUp != powerUp) continue;
            if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetMaterial(pair.Material);
            return;
        }
        Log::Error("No material mapping found for powerup: " + ToString(powerUp));
    });
}

void PowerupMaterialSelector::OnDisable() { _subs.Clear(); }

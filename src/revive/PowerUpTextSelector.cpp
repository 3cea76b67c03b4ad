/*
 * At a power-up event, shows the text of the first entry that matches; later duplicates are not
 * reached. The error means no entry matched, not that the Text component is absent.
 */
#include "revive/PowerUpTextSelector.h"

#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "game/EnumNames.h"
#include "revive/PowerUps.h"

void PowerUpTextSelector::OnEnable() {
    _subs.Add(PowerUps::OnPowerUpActive, [this](PowerUps::Type powerUp, DateTime) {
        for (const PowerUpText& pair : PowerUpTexts) {
            if (pair.PowerUp != powerUp) continue;
            if (auto* text = GetComponent<::Text>()) text->SetText(pair.Text);
            return;
        }
        Log::Error("No text mapping found for powerup: " + ToString(powerUp));
    });
}

void PowerUpTextSelector::OnDisable() { _subs.Clear(); }

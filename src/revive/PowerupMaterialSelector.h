/*
 * Declares a component that pairs power-up types with materials and swaps the sprite's material
 * when PowerUps announces the active type.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"
#include "game/PowerUpsType.h"

#include <vector>

class Material;

// Gives its sprite renderer the material of the active power-up.
class PowerupMaterialSelector : public Behaviour {
    SMASHWALL_COMPONENT(PowerupMaterialSelector)
  public:
    struct PowerUpMaterial {
        PowerUpsType PowerUp;
        // The leading :: names the global class, which the member's own name would otherwise hide.
        const ::Material* Material;
    };
    std::vector<PowerUpMaterial> PowerUpMaterials;

    void OnEnable() override;
    void OnDisable() override;

  private:
    EventSubscriptions _subs;
};

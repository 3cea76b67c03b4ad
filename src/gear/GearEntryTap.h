#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class BoxCollider2D;
class GearScreenBall;
class GearScreenBat;

// Picks a ball or bat entry of the gear screen when a tap both starts and ends on its box; a drag that
// moves the camera is no tap.
class GearEntryTap : public Behaviour {
    SMASHWALL_COMPONENT(GearEntryTap)
  public:
    ::BoxCollider2D* BoxCollider2D = nullptr;
    GearScreenBall* Ball = nullptr;
    GearScreenBat* Bat = nullptr;

    void HandleEnd(Vector2 startPos, Vector2 endPos);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

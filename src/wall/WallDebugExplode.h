#pragma once
#include "engine/core/Behaviour.h"

class Wall;

// Debug setting: the wall rushes to MinX and is explodable at once.
class WallDebugExplode : public Behaviour {
    SMASHWALL_COMPONENT(WallDebugExplode)
  public:
    bool SingleExplodeOnly = false; // restore the wall's own speed and wait after the first explosion

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleExplode();

    Wall* _wall = nullptr;
    float _prevSpeed = 0;
    float _prevTimeInMin = 0;
};

#pragma once
#include "engine/core/Behaviour.h"

class CircleSnapper;
class StoreInputHandler;

// Next to the gear screens' input: no touches are read from the moment the camera starts gliding until
// the ring has snapped.
class IgnoreInputWhenSnapping : public Behaviour {
    SMASHWALL_COMPONENT(IgnoreInputWhenSnapping)
  public:
    StoreInputHandler* _inputHandler = nullptr;

    void IgnoreInput(GameObject* o);
    void AllowInput(CircleSnapper* gridsnapper, float angle);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

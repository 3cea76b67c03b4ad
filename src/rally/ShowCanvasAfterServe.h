#pragma once
#include "engine/core/Behaviour.h"

class Canvas;

// Keeps its canvas hidden until the first serve.
class ShowCanvasAfterServe : public Behaviour {
    SMASHWALL_COMPONENT(ShowCanvasAfterServe)
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Canvas* _canvas = nullptr;
};

#pragma once
#include "engine/core/EngineSystem.h"

class Renderer;

// The rendering step of the frame: draws the current world on the attached renderer. Headless runs
// keep it off except for the frame a screenshot is taken of, so that they stay fast.
class RenderSystem : public EngineSystem {
  public:
    void SetTarget(Renderer* target) { _target = target; }
    Renderer* target() const { return _target; }
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool drawing() const { return _drawing; }

    void OnRender() override;

  private:
    Renderer* _target = nullptr;
    bool _drawing = true;
};

#pragma once
#include "engine/core/EngineSystem.h"

class Renderer;
class World;

// The rendering step of the frame: draws the current world on the attached renderer. Headless runs
// keep it off except for the frame a screenshot is taken of, so that they stay fast.
class RenderSystem : public EngineSystem {
  public:
    void SetTarget(Renderer* target) { _target = target; }
    Renderer* target() const { return _target; }
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool drawing() const { return _drawing; }

    void OnRender() override;

    // False only in a headless run for a frame that nothing draws: work done only for the picture
    // (trails, screen layout) may wait for the next drawn frame, which catches up before drawing.
    // `cache` keeps the world's render system between calls (systems live as long as their world).
    static bool FrameIsSeen(const World* world, const RenderSystem*& cache);

  private:
    Renderer* _target = nullptr;
    bool _drawing = true;
};

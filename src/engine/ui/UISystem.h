#pragma once
#include "engine/core/EngineSystem.h"

class RenderSystem;

// Keeps the screen layout current and lets the event system handle the frame's touches, in the
// input step of the frame. Canvases and event systems add it to their world.
class UISystem : public EngineSystem {
  public:
    void OnInput() override;
    void OnRender() override;
    void OnComponentRemoved(Component* c) override;
    // Lays out what frames nobody drew left out (before a draw).
    void CatchUp();

  private:
    void LayOut();
    bool _behind = false;
    const RenderSystem* _render = nullptr;
};

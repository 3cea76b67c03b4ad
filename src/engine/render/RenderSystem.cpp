#include "engine/render/RenderSystem.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

void RenderSystem::OnRender() {
    if (!_target || !_drawing) return;
    if (World* w = World::Current()) _target->Draw(*w);
}

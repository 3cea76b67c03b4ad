/*
 * Draws the current world when a target is set and drawing is on, and tells whether a frame will
 * be seen.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/World.h"
#include "engine/render/Application.h"
#include "engine/render/Renderer.h"

void RenderSystem::OnRender() {
    if (!_target || !_drawing) return;
    if (World* w = World::Current()) _target->Draw(*w);
}

bool RenderSystem::FrameIsSeen(const World* world, const RenderSystem*& cache) {
    if (!Application::isHeadless()) return true;
    // Until a system is found, each headless call looks again.
    if (!cache && world) cache = world->GetSystem<RenderSystem>();
    return cache && cache->_target && cache->_drawing;
}

/*
 * Keeps the list of enabled sprite renderers and registers their colour, alpha and sprite pointer
 * as animatable properties. Awake gives a renderer its serial, OnEnable and OnDisable add and
 * remove it, and the static reset empties the list and restarts the serials at 1.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/animation/AnimationProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/system/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace {
std::vector<SpriteRenderer*> g_renderers;
long g_nextSerial = 1;
StaticReset::Entry g_reset([] {
    g_renderers.clear();
    g_nextSerial = 1;
});

// Lets animation clips tint, fade and swap the sprites of renderers.
struct AnimatedProperties {
    // Runs during static initialisation, through the global object declared with the struct.
    AnimatedProperties() {
        AnimationProperties::RegisterColor<SpriteRenderer>(
            AnimationProperties::SpriteColor, [](const SpriteRenderer& r) { return r.color; },
            [](SpriteRenderer& r, Color c) { r.color = c; });
        AnimationProperties::RegisterFloat<SpriteRenderer>(
            AnimationProperties::SpriteAlpha, [](const SpriteRenderer& r) { return r.color.a; },
            [](SpriteRenderer& r, float a) { r.color.a = a; });
        AnimationProperties::RegisterPointer<SpriteRenderer, Sprite>(
            AnimationProperties::SpriteSprite, [](const SpriteRenderer& r) { return r.sprite; },
            [](SpriteRenderer& r, const Sprite* s) { r.sprite = s; });
    }
} g_animatedProperties;
} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::enabledRenderers() { return g_renderers; }

void SpriteRenderer::Awake() { _serial = g_nextSerial++; }

void SpriteRenderer::OnEnable() {
    // A renderer enabled twice in a row is still listed once.
    if (std::find(g_renderers.begin(), g_renderers.end(), this) == g_renderers.end())
        g_renderers.push_back(this);
}

void SpriteRenderer::OnDisable() { std::erase(g_renderers, this); }

Vector2 SpriteRenderer::size() const {
    if (!sprite) return {};
    Vector3 s = transform().lossyScale();
    Vector2 sz = sprite->size();
    // A negative scale mirrors the object but must not make the size negative: 2 units at scale
    // -1.5 give 3.
    return {sz.x * std::fabs(s.x), sz.y * std::fabs(s.y)};
}

#include "engine/render/SpriteRenderer.h"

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
} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::enabledRenderers() { return g_renderers; }

void SpriteRenderer::Awake() { _serial = g_nextSerial++; }

void SpriteRenderer::OnEnable() {
    if (std::find(g_renderers.begin(), g_renderers.end(), this) == g_renderers.end())
        g_renderers.push_back(this);
}

void SpriteRenderer::OnDisable() { std::erase(g_renderers, this); }

Vector2 SpriteRenderer::size() const {
    if (!sprite) return {};
    Vector3 s = transform().lossyScale();
    Vector2 sz = sprite->size();
    return {sz.x * std::fabs(s.x), sz.y * std::fabs(s.y)};
}

#include "wall/WallBoomEffect.h"

#include "engine/core/CloneRemap.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <algorithm>

void WallBoomEffect::Update() {
    if (_done) return;
    float dt = Time::deltaTime();
    _age += dt;
    float t = Lifetime > 0 ? std::min(_age / Lifetime, 1.0f) : 1.0f;
    // The bricks share a parent: its matrix and inverse once, not twice per brick (the same sums as
    // Translate does). They hold while the bricks in between share it too: a brick that could move it
    // hangs elsewhere, so the next one under it takes them anew.
    const Transform* parent = nullptr;
    Transform::Matrix toWorld = Transform::Matrix::Identity(), toLocal = toWorld;
    for (Piece& p : Pieces) {
        if (!p.transform) continue;
        p.velocity.y -= Gravity * dt;
        Vector3 delta{p.velocity.x * dt, p.velocity.y * dt, 0};
        if (const Transform* up = p.transform->parent()) {
            if (up != parent) {
                parent = up;
                toWorld = up->WorldMatrix();
                toLocal = toWorld.Inverse();
            }
            p.transform->SetLocalPosition(toLocal.Apply(toWorld.Apply(p.transform->localPosition()) + delta));
        } else {
            parent = nullptr;
            p.transform->SetLocalPosition(p.transform->localPosition() + delta);
        }
        p.transform->Rotate({0, 0, p.spin * dt});
        if (p.renderer) p.renderer->SetAlpha(1 - t * t);
    }
    if (Flash) {
        float s = 1 + (FlashScale - 1) * std::min(t * 3, 1.0f);
        Flash->transform().SetLocalScale({s, s, 1});
        Flash->SetAlpha(std::max(0.0f, 1 - t * 2.5f));
    }
    if (ScreenFlash) {
        if (_startAlpha < 0) _startAlpha = ScreenFlash->color.a;
        float f = ScreenFlashSeconds > 0 ? std::min(_age / ScreenFlashSeconds, 1.0f) : 1.0f;
        ScreenFlash->SetAlpha(_startAlpha * (1 - f) * (1 - f));
    }
    if (t >= 1) {
        _done = true;
        Destroy(gameObject());
    }
}

void WallBoomEffect::RemapReferences(const CloneMap& map) {
    map.Remap(Flash);
    map.Remap(ScreenFlash);
    for (Piece& p : Pieces) {
        RemapTransform(map, p.transform);
        map.Remap(p.renderer);
    }
}

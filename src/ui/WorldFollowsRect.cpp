#include "ui/WorldFollowsRect.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

// The object and its rectangle agree as the scene is built; how they sit against each other is taken
// before any animation moves the rectangle.
void WorldFollowsRect::Start() { Follow(); }

void WorldFollowsRect::LateUpdate() { Follow(); }

void WorldFollowsRect::Follow() {
    Camera* cam = Camera::main();
    if (!Rect || !cam || cam->pixelHeight() <= 0 || cam->orthographicSize <= 0 || WorldSize.y <= 0) return;
    ::Rect r = Rect->screenRect();
    Vector2 centre = r.center();
    float height = r.height;
    // Most frames nothing moved: leave the transform (and the collider under it) alone.
    if (std::abs(centre.x - _lastScreenCentre.x) < 0.01f &&
        std::abs(centre.y - _lastScreenCentre.y) < 0.01f && std::abs(height - _lastScreenHeight) < 0.01f)
        return;
    _lastScreenCentre = centre;
    _lastScreenHeight = height;
    Vector3 world = cam->ScreenToWorldPoint({centre.x, centre.y, 0});
    float pixelsPerUnit = float(cam->pixelHeight()) / (2 * cam->orthographicSize);
    float scale = height / pixelsPerUnit / WorldSize.y;
    Vector3 p = transform().position();
    if (!_hasOffset) { // where the object sits against the rectangle at the start holds at every scale
        _offset = Vector2{p.x - world.x, p.y - world.y} * (1 / scale);
        _hasOffset = true;
    }
    transform().SetPosition({world.x + _offset.x * scale, world.y + _offset.y * scale, p.z});
    Vector3 s = transform().localScale();
    transform().SetLocalScale({scale, scale, s.z});
}

void WorldFollowsRect::RemapReferences(const CloneMap& map) { map.Remap(Rect); }

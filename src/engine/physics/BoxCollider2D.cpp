/*
 * Turns size and offset into one four-corner polygon, counter-clockwise from the lower left, and
 * requests a rebuild when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeList.h"

void BoxCollider2D::SetSize(Vector2 s) {
    if (s == _size) return;
    _size = s;
    MarkShapeChanged();
}

void BoxCollider2D::Describe(ShapeList& out) const {
    Vector2 o = offset(), h = _size * 0.5f;
    Vector2 corners[4] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    out.AddPolygon(corners, 4);
}

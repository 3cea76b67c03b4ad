/*
 * Describes the collider as one circle and requests a rebuild when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeList.h"

void CircleCollider2D::SetRadius(float r) {
    if (r == _radius) return;
    _radius = r;
    MarkShapeChanged();
}

void CircleCollider2D::Describe(ShapeList& out) const { out.AddCircle(offset(), _radius); }

/*
 * Hands the points, shifted by the offset, to the shape list as one polygon; fewer than three
 * points give no shape.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeList.h"

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::Describe(ShapeList& out) const {
    if (_points.size() < 3) return;
    std::vector<Vector2> moved(_points);
    for (Vector2& p : moved)
        p += offset();
    out.AddPolygon(moved.data(), int(moved.size()));
}

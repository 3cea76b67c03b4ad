/*
 * Splits the point list into one edge per neighbouring pair: three points give two edges, fewer
 * than two give none.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeList.h"

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::Describe(ShapeList& out) const {
    for (size_t i = 1; i < _points.size(); ++i)
        out.AddEdge(_points[i - 1] + offset(), _points[i] + offset());
}

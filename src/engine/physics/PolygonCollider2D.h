#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

// A closed polygon (convex or not, without crossing edges) through `points`, moved by `offset`.
class PolygonCollider2D : public Collider2D {
    SMASHWALL_COMPONENT(PolygonCollider2D)
  public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vector2> points) : _points(std::move(points)) {}

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void Describe(ShapeList& out) const override;

  private:
    std::vector<Vector2> _points;
};

#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

// An open line through `points` (two-sided), moved by `offset`. Always solid or trigger as set; it has
// no area, so it adds nothing to a body's mass.
class EdgeCollider2D : public Collider2D {
    SMASHWALL_COMPONENT(EdgeCollider2D)
  public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vector2> points) : _points(std::move(points)) {}

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void Describe(ShapeList& out) const override;

  private:
    std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
};

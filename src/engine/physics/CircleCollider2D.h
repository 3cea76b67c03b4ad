#pragma once
#include "engine/physics/Collider2D.h"

// A circle of `radius` around `offset`; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
    SMASHWALL_COMPONENT(CircleCollider2D)
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vector2 offset = {}) : _radius(radius) { SetOffset(offset); }

    float radius() const { return _radius; }
    void SetRadius(float r);

  protected:
    void Describe(ShapeList& out) const override;

  private:
    float _radius = 0.5f;
};

/*
 * Holds a box's full width and height, which are halved to place the corners around the offset;
 * the default is 1 by 1.
 */
#pragma once
#include "engine/physics/Collider2D.h"

// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
    SMASHWALL_COMPONENT(BoxCollider2D)
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : _size(size) { SetOffset(offset); }

    Vector2 size() const { return _size; }
    void SetSize(Vector2 s);

  protected:
    void Describe(ShapeList& out) const override;

  private:
    Vector2 _size{1, 1};
};

#pragma once
#include "engine/math/Vector2.h"

#include <vector>

// Shapes of one collider in its body's space, as the colliders describe them. Points given to Add* are
// in the collider's local space; `m` takes them into the body's space (2x2 matrix, then translation).
// Internal to the physics module.
struct ShapeList {
    enum Kind { Circle, Polygon, Edge };
    struct Shape {
        Kind kind = Polygon;
        int count = 0; // vertices used (polygon 3..8, edge 2)
        Vector2 v[8];  // circle: v[0] is the centre
        float radius = 0;
    };

    float m[6] = {1, 0, 0, 1, 0, 0};
    std::vector<Shape> shapes;

    Vector2 Apply(Vector2 p) const {
        return {m[0] * p.x + m[1] * p.y + m[4], m[2] * p.x + m[3] * p.y + m[5]};
    }
    void Clear() { shapes.clear(); }
    void AddCircle(Vector2 centre, float radius);
    // Any simple polygon: convex ones of up to 8 points stay whole, others are cut into triangles.
    void AddPolygon(const Vector2* points, int n);
    void AddEdge(Vector2 a, Vector2 b);

  private:
    void AddConvex(const Vector2* points, int n); // already in body space
    std::vector<Vector2> _work;
    std::vector<int> _index;
};

/*
 * Turns collider outlines into circles, edges and convex polygons of at most 8 points in the
 * body's space. The public Add calls take points through Apply, drop what is too small for Box2D
 * and append the rest to `shapes`. `m` must therefore be set before them, as stored shapes are not
 * transformed again. A polygon goes to AddConvex whole or as triangles.
 */
#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <cmath>

namespace {
// Box2D welds points closer than half its linear slop and needs a real area; shapes below that are skipped.
constexpr float kWeld = 0.5f * 0.005f;
constexpr float kMinArea = 1e-5f;

// Twice the signed area of triangle o, a, b: positive when the path turns left at a. (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const Vector2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) {
        Vector2 u = p[i], w = p[(i + 1) % n];
        a += u.x * w.y - w.x * u.y;
    }
    return 0.5f * a;
}
} // namespace

void ShapeList::AddCircle(Vector2 centre, float radius) {
    // The columns of the matrix are the images of the x and y axes, so their lengths are the
    // scales. A circle stays a circle: scales 2 and 3 turn radius 0.5 into 1.5.
    float sx = std::sqrt(m[0] * m[0] + m[2] * m[2]);
    float sy = std::sqrt(m[1] * m[1] + m[3] * m[3]);
    float r = radius * std::max(sx, sy);
    // Written as a negation so that a NaN radius is dropped too.
    if (!(r > kWeld)) return;
    Shape s;
    s.kind = Circle;
    s.count = 1;
    s.v[0] = Apply(centre);
    s.radius = r;
    shapes.push_back(s);
}

void ShapeList::AddEdge(Vector2 a, Vector2 b) {
    Vector2 pa = Apply(a), pb = Apply(b);
    if ((pb - pa).sqrMagnitude() < 4 * kWeld * kWeld) return;
    Shape s;
    s.kind = Edge;
    s.count = 2;
    s.v[0] = pa;
    s.v[1] = pb;
    shapes.push_back(s);
}

void ShapeList::AddConvex(const Vector2* p, int n) {
    // Drop points that Box2D would weld, then insist on an area it can work with.
    Vector2 q[8];
    int k = 0;
    for (int i = 0; i < n && k < 8; ++i) {
        bool unique = true;
        for (int j = 0; j < k; ++j)
            if ((p[i] - q[j]).sqrMagnitude() < kWeld * kWeld) unique = false;
        if (unique) q[k++] = p[i];
    }
    if (k < 3 || std::fabs(SignedArea(q, k)) < kMinArea) return;
    Shape s;
    s.kind = Polygon;
    s.count = k;
    std::copy(q, q + k, s.v);
    shapes.push_back(s);
}

void ShapeList::AddPolygon(const Vector2* points, int n) {
    if (n < 3) return;
    _work.clear();
    for (int i = 0; i < n; ++i)
        _work.push_back(Apply(points[i]));
    // Both the convexity test and the ear test below read a positive Cross as an outward corner,
    // which holds only for counter-clockwise order.
    if (SignedArea(_work.data(), n) < 0) std::reverse(_work.begin(), _work.end()); // a mirrored scale
    bool convex = true;
    for (int i = 0; i < n && convex; ++i)
        if (Cross(_work[size_t(i)], _work[size_t((i + 1) % n)], _work[size_t((i + 2) % n)]) < -1e-7f)
            convex = false;
    if (convex && n <= 8) {
        AddConvex(_work.data(), n);
        return;
    }
    // Ear clipping: good enough for the few hand-made outlines of a scene.
    _index.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        _index[size_t(i)] = i;
    int guard = 0;
    while (_index.size() > 3 && guard++ < 4 * n) {
        bool clipped = false;
        size_t m = _index.size();
        for (size_t i = 0; i < m; ++i) {
            Vector2 a = _work[size_t(_index[(i + m - 1) % m])], b = _work[size_t(_index[i])],
                    c = _work[size_t(_index[(i + 1) % m])];
            if (Cross(a, b, c) <= 0) continue; // reflex corner
            bool inside = false;
            for (size_t j = 0; j < m && !inside; ++j) {
                if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
                Vector2 p = _work[size_t(_index[j])];
                // Points on the triangle's border count as inside, so an ear that touches another
                // corner is refused.
                inside = Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
            }
            if (inside) continue;
            Vector2 tri[3] = {a, b, c};
            AddConvex(tri, 3);
            _index.erase(_index.begin() + long(i));
            clipped = true;
            // The erase shifted the positions, so the search starts again from the first corner.
            break;
        }
        if (!clipped) break; // crossing edges: keep what was cut so far
    }
    // Each ear removes one corner: 5 points give two ears and this last triangle.
    if (_index.size() == 3) {
        Vector2 tri[3] = {_work[size_t(_index[0])], _work[size_t(_index[1])], _work[size_t(_index[2])]};
        AddConvex(tri, 3);
    }
}

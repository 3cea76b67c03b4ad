#include "engine/physics/QuickOverlap.h"

#include <box2d/box2d.h>

namespace {
// Far beyond float rounding on a field a few tens of metres wide, yet well inside any shape of the game.
constexpr float kSure = 1e-3f;

bool BoundsApart(const b2AABB& a, const b2AABB& b) {
    return b.lowerBound.x - a.upperBound.x > kSure || a.lowerBound.x - b.upperBound.x > kSure ||
           b.lowerBound.y - a.upperBound.y > kSure || a.lowerBound.y - b.upperBound.y > kSure;
}

// The world point `p` lies at least kSure inside the polygon's outline (its rounding skin not counted).
bool Inside(const b2PolygonShape& poly, const b2Transform& xf, b2Vec2 p) {
    b2Vec2 local = b2MulT(xf, p);
    for (int32 i = 0; i < poly.m_count; ++i)
        if (b2Dot(poly.m_normals[i], local - poly.m_vertices[i]) > -kSure) return false;
    return true;
}

// The world point `p` lies at least kSure inside the circle.
bool Inside(const b2CircleShape& circle, const b2Transform& xf, b2Vec2 p) {
    float reach = circle.m_radius - kSure;
    return reach > 0 && b2DistanceSquared(p, b2Mul(xf, circle.m_p)) < reach * reach;
}

bool Inside(const b2Shape& s, const b2Transform& xf, b2Vec2 p) {
    return s.GetType() == b2Shape::e_circle ? Inside(static_cast<const b2CircleShape&>(s), xf, p)
                                            : Inside(static_cast<const b2PolygonShape&>(s), xf, p);
}

b2Vec2 Centre(const b2Shape& s, const b2Transform& xf) {
    return s.GetType() == b2Shape::e_circle ? b2Mul(xf, static_cast<const b2CircleShape&>(s).m_p)
                                            : b2Mul(xf, static_cast<const b2PolygonShape&>(s).m_centroid);
}

// World bounds, skin and radius included (b2Shape::ComputeAABB without the virtual call).
b2AABB Bounds(const b2Shape& s, const b2Transform& xf) {
    b2AABB box;
    if (s.GetType() == b2Shape::e_circle) {
        b2Vec2 c = Centre(s, xf);
        b2Vec2 r(s.m_radius, s.m_radius);
        box.lowerBound = c - r;
        box.upperBound = c + r;
        return box;
    }
    const auto& poly = static_cast<const b2PolygonShape&>(s);
    b2Vec2 lo = b2Mul(xf, poly.m_vertices[0]), hi = lo;
    for (int32 i = 1; i < poly.m_count; ++i) {
        b2Vec2 v = b2Mul(xf, poly.m_vertices[i]);
        lo = b2Min(lo, v);
        hi = b2Max(hi, v);
    }
    b2Vec2 r(poly.m_radius, poly.m_radius);
    box.lowerBound = lo - r;
    box.upperBound = hi + r;
    return box;
}
} // namespace

QuickOverlap::Answer QuickOverlap::Of(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                                      const b2Transform& xb) {
    auto plain = [](const b2Shape& s) {
        return s.GetType() == b2Shape::e_circle || s.GetType() == b2Shape::e_polygon;
    };
    if (!plain(a) || !plain(b)) return Unsure;
    // A point of one shape deep inside the other: the two overlap at least that deep. First each one's
    // centre (a ball inside an area), then the middle of where their bounds meet, if it lies in both (for
    // boxes that are not turned, the middle of their whole overlap).
    if (Inside(a, xa, Centre(b, xb)) || Inside(b, xb, Centre(a, xa))) return Overlapping;
    b2AABB ba = Bounds(a, xa), bb = Bounds(b, xb);
    if (BoundsApart(ba, bb)) return Apart;
    b2Vec2 middle = 0.5f * (b2Max(ba.lowerBound, bb.lowerBound) + b2Min(ba.upperBound, bb.upperBound));
    if (Inside(a, xa, middle) && Inside(b, xb, middle)) return Overlapping;
    return Unsure;
}

// The quick overlap answers: where they answer at all, they are Box2D's own test's.
#include "engine/physics/QuickOverlap.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {
// Holds QuickOverlap::Of against Box2D's b2TestOverlap for polygons and circles. The helpers build
// shapes and transforms, and Of answers Overlapping, Apart or Unsure. Unsure claims nothing, so
// only the two firm answers are compared with Box2D. A table fixes the answer for chosen
// placements, a random sweep looks for disagreements, and the last test expects Unsure for edge
// shapes.
b2PolygonShape Box(float hx, float hy, b2Vec2 centre = {0, 0}, float angle = 0) {
    b2PolygonShape s;
    s.SetAsBox(hx, hy, centre, angle);
    return s;
}

// No side is parallel to an axis, so this covers outlines that a box cannot give.
b2PolygonShape Triangle() {
    b2PolygonShape s;
    b2Vec2 v[3] = {{-0.5f, -0.3f}, {0.6f, -0.2f}, {0.0f, 0.7f}};
    s.Set(v, 3);
    return s;
}

b2CircleShape Circle(float r, b2Vec2 centre = {0, 0}) {
    b2CircleShape s;
    s.m_radius = r;
    s.m_p = centre;
    return s;
}

b2Transform At(float x, float y, float angle = 0) { return b2Transform({x, y}, b2Rot(angle)); }

// The zeros are child indices; polygons, circles and single edges have just one child.
bool Box2DSays(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}
} // namespace

TEST(QuickOverlap, PlainCasesAreAnsweredAsBox2DAnswersThem) {
    // Sizes are half extents, so the area spans 4 by 5 units.
    const b2PolygonShape area = Box(2, 2.5f), player = Box(0.4f, 1.3f),
                         turned = Box(0.6f, 0.2f, {0.7f, 0}, 0.8f);
    const b2CircleShape ball = Circle(0.3f), spot = Circle(0.3f, {1.2f, 0});
    const float steep = b2_pi / 3; // a thin bar at 60 degrees through the origin, its middle far up the bar
    // The middle lies 2.9 along the slope and the half length is 3.1, so the bar starts 0.2 before
    // the origin and passes through it.
    const b2PolygonShape bar = Box(3.1f, 0.03f, {2.9f * std::cos(steep), 2.9f * std::sin(steep)}, steep);
    struct Case {
        const char* what;
        const b2Shape* a;
        b2Transform xa;
        const b2Shape* b;
        b2Transform xb;
        QuickOverlap::Answer expected;
    };
    // Unsure is expected where the outcome is close. The ball at (2.25, 2.75) is about 0.35 from
    // the corner (2, 2.5), more than its radius of 0.3, yet the bounds of the two meet. The spot
    // carries its own centre: placed at x = -0.6 it sits at 0.6, exactly the sum of both radii.
    const Case cases[] = {
        {"ball inside a large area", &area, At(0, 0), &ball, At(1, 1), QuickOverlap::Overlapping},
        {"area holding the ball, other order", &ball, At(1, 1), &area, At(0, 0), QuickOverlap::Overlapping},
        {"ball half over the area's edge", &area, At(0, 0), &ball, At(2.1f, 0), QuickOverlap::Overlapping},
        {"ball well clear of the area", &area, At(0, 0), &ball, At(3, 0), QuickOverlap::Apart},
        {"ball near a corner, bounds meet", &area, At(0, 0), &ball, At(2.25f, 2.75f), QuickOverlap::Unsure},
        {"player's box across the area's edge", &area, At(0, 0), &player, At(2.2f, 1.5f),
         QuickOverlap::Overlapping},
        {"player's box beside the area", &area, At(0, 0), &player, At(2.5f, 0), QuickOverlap::Apart},
        {"boxes touching edge to edge", &area, At(0, 0), &player, At(2.4f, 0), QuickOverlap::Unsure},
        {"turned bat box through a ball", &turned, At(0, 0, 0.3f), &ball, At(0.7f, 0.25f),
         QuickOverlap::Overlapping},
        {"a thin bar through the ball's centre", &ball, At(0, 0), &bar, At(0, 0), QuickOverlap::Overlapping},
        {"two balls overlapping", &ball, At(0, 0), &spot, At(-0.9f, 0.2f), QuickOverlap::Overlapping},
        {"two balls apart", &ball, At(0, 0), &spot, At(0, 0), QuickOverlap::Apart},
        {"two balls just touching", &ball, At(0, 0), &spot, At(-0.6f, 0), QuickOverlap::Unsure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuickOverlap::Answer got = QuickOverlap::Of(*c.a, c.xa, *c.b, c.xb);
        EXPECT_EQ(got, c.expected);
        if (got != QuickOverlap::Unsure) {
            EXPECT_EQ(got == QuickOverlap::Overlapping, Box2DSays(*c.a, c.xa, *c.b, c.xb));
        }
    }
}

TEST(QuickOverlap, NeverDisagreesWithBox2DNearTheTouchingPoint) {
    // Shapes placed around where they begin to touch, where a wrong margin would show.
    const b2PolygonShape box = Box(0.5f, 0.8f), wide = Box(1.9f, 0.1f, {0.2f, 0.1f}, 0.3f), tri = Triangle();
    const b2CircleShape ball = Circle(0.25f), offset = Circle(0.4f, {0.3f, -0.2f});
    const b2Shape* shapes[] = {&box, &wide, &tri, &ball, &offset};
    // A fixed seed repeats the generator's sequence, so a failing case can be met again by its
    // number.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-2.5f, 2.5f), angle(-3.14f, 3.14f);
    int answered = 0, checked = 0;
    // All ordered pairs are tried, a shape with itself included: 5 * 5 * 400 = 10000 placements.
    for (const b2Shape* a : shapes)
        for (const b2Shape* b : shapes)
            for (int i = 0; i < 400; ++i) {
                // The first shape stays within 0.25 of the origin on both axes while the second
                // roams up to 2.5, which gives overlaps, gaps and near touches.
                b2Transform xa = At(pos(rng) * 0.1f, pos(rng) * 0.1f, angle(rng));
                b2Transform xb = At(pos(rng), pos(rng), angle(rng));
                QuickOverlap::Answer got = QuickOverlap::Of(*a, xa, *b, xb);
                ++checked;
                if (got == QuickOverlap::Unsure) continue;
                ++answered;
                ASSERT_EQ(got == QuickOverlap::Overlapping, Box2DSays(*a, xa, *b, xb))
                    << "case " << checked << ": answered " << int(got);
            }
    // Without this, an Of that answered Unsure to everything would pass the loop; more than 5000
    // firm answers are needed.
    EXPECT_GT(answered, checked / 2); // the quick answers cover most placements
}

TEST(QuickOverlap, EdgesAreLeftToBox2D) {
    b2EdgeShape edge;
    edge.SetTwoSided({-1, 0}, {1, 0});
    const b2CircleShape ball = Circle(0.25f);
    // The ball sits right on the edge here and far above it in the next check. Both are plain
    // cases, so Unsure must come from the kind of shape, whichever argument holds the edge.
    EXPECT_EQ(QuickOverlap::Of(edge, At(0, 0), ball, At(0, 0)), QuickOverlap::Unsure);
    EXPECT_EQ(QuickOverlap::Of(ball, At(0, 5), edge, At(0, 0)), QuickOverlap::Unsure);
}

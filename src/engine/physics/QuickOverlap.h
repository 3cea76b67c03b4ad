#pragma once

class b2Shape;
struct b2Transform;

// Whether two shapes overlap, answered without Box2D's distance test (b2TestOverlap) where the answer is
// plain: bounds more than a millimetre apart, or a point found a millimetre deep inside both shapes. Box2D's
// test gives the same answer there, so only the unsure cases need it. Edges are always unsure.
// Internal to the physics module.
struct QuickOverlap {
    enum Answer { Apart, Overlapping, Unsure };
    static Answer Of(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);
};

/*
 * Gives screen elements their final colour and their rectangle hit test, and makes colour and
 * group alpha available to animation clips. The colour is worked out on demand by walking up the
 * parents, so a changed group alpha shows at the next read without any notification.
 */
#include "engine/ui/Graphic.h"

#include "engine/animation/AnimationProperty.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
// Lets animation clips tint and fade UI elements and canvas groups.
struct AnimatedProperties {
    // Runs while the global below is constructed, so the names are registered during static
    // initialisation.
    AnimatedProperties() {
        AnimationProperties::RegisterColor<Graphic>(
            "Graphic.color", [](const Graphic& g) { return g.color; },
            [](Graphic& g, Color c) { g.color = c; });
        // Alpha has its own entry so that a clip can fade an element without overwriting its red,
        // green and blue.
        AnimationProperties::RegisterFloat<Graphic>(
            "Graphic.color.a", [](const Graphic& g) { return g.color.a; },
            [](Graphic& g, float a) { g.color.a = a; });
        AnimationProperties::RegisterFloat<CanvasGroup>(
            "CanvasGroup.alpha", [](const CanvasGroup& g) { return g.alpha; },
            [](CanvasGroup& g, float a) { g.alpha = a; });
    }
} g_animatedProperties;
} // namespace

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

float Graphic::groupAlpha() const {
    float a = 1;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            // Starts at the element's own object: groups of 0.5 there and 0.8 on the parent give
            // 0.4, or 0.5 if the nearer one ignores parent groups.
            a *= g->alpha;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return a;
}

Color Graphic::drawColor() const {
    Color c = color * _tint;
    // Groups fade alpha alone; the tint multiplies the colour before that.
    c.a *= groupAlpha();
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    // An element without a RectTransform is never hit.
    return rt && rt->ContainsScreenPoint(screenPoint);
}

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class Canvas;
class Material;
class RectTransform;

// A visible screen element inside a canvas. Elements with raycastTarget take hit tests; without it,
// touches fall through to what is below.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    const Material* material = nullptr; // nullptr: the default UI look
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    void SetMaterial(const Material* m) { material = m; }

    // A colour that controls multiply in on top of `color` (a button's pressed look, a toggle's mark).
    void SetTint(Color c) { _tint = c; }
    Color tint() const { return _tint; }
    // color x tint x the alpha of every canvas group above.
    Color drawColor() const;
    // Product of the alphas of the canvas groups above (respecting ignoreParentGroups).
    float groupAlpha() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether a touch at this screen point hits the element (inside its rectangle).
    virtual bool Raycast(Vector2 screenPoint) const;

    void Awake() override;

  private:
    Color _tint = Color::white();
};

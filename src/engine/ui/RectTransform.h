#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

#include <array>

class Canvas;

// The rectangle of a screen element, laid out inside its parent's rectangle: anchors (0..1 of the
// parent), pivot (0..1 of itself), anchored position (pivot relative to the anchors' reference point)
// and size delta (size beyond the anchors' span). The layout is written into the object's transform
// (local x and y), so rotations and scales of the transform apply; moving the transform directly
// moves the anchored position with it.
class RectTransform : public Component {
    SMASHWALL_COMPONENT(RectTransform)
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // The rectangle in its own local space, relative to the pivot.
    Rect rect() const;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 out[4]) const;
    // In screen pixels (origin bottom left). For a screen-overlay canvas this equals the world corners.
    std::array<Vector3, 4> GetScreenCorners() const;
    // Axis-aligned bounds of the screen corners.
    Rect screenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    void SetAnchoredPosition(Vector2 p) {
        anchoredPosition = p;
        Sync();
    }
    void SetSizeDelta(Vector2 s) {
        sizeDelta = s;
        Sync();
    }
    // Anchors at the parent's corners with no margins: the element fills its parent.
    void Stretch();
    // Anchor and pivot at one point of the parent (0..1), e.g. {0.5, 0} for bottom centre.
    void AnchorAt(Vector2 point);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    // The canvas this element belongs to (on its own object or above), or nullptr.
    Canvas* canvas() const;
    RectTransform* parentRect() const;
    // Writes the layout of this element (and the elements above it) into the transforms.
    void Sync() const;
    // Lays this element out in its parent element's rectangle, the parent being laid out already, and
    // returns its own rectangle: one step of a walk down the tree (the UI system's every frame).
    Rect LayOutIn(const Rect& parentRect) const;
    // The rectangle for a parent's rectangle, as rect() works it out.
    Rect RectIn(const Rect& parentRect) const;

    void Awake() override;

  private:
    // What this element lays out against. Looked up again only when an object changed parents or a
    // component came, went or was switched (the epochs they were found at), since layout reads them
    // on every call.
    struct Links {
        RectTransform* parent = nullptr;  // on the parent object
        Canvas* rootHere = nullptr;       // the root canvas, when it is on this object
        Canvas* screenCanvas = nullptr;   // the root of the canvas this element belongs to
    };
    const Links& links() const;
    // Sync() that hands back rect(), so a walk up the parents lays each one out once.
    Rect SyncRect() const;

    mutable Vector2 _written{};
    mutable bool _hasWritten = false;
    mutable Links _links;
    mutable unsigned long _linkedHierarchy = ~0ul, _linkedLive = ~0ul;
};

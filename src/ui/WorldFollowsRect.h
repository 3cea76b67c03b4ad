#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class RectTransform;

// Keeps a world object (a menu button with its collider) over a rectangle of a screen canvas, at the
// rectangle's scale, so the button moves and shrinks with the menu's layout.
class WorldFollowsRect : public Behaviour {
    SMASHWALL_COMPONENT(WorldFollowsRect)
  public:
    RectTransform* Rect = nullptr;
    Vector2 WorldSize{1, 1}; // the object's size in world units at scale 1

    void Follow();

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Vector2 _lastScreenCentre{-1e9f, -1e9f};
    float _lastScreenHeight = -1;
    Vector2 _offset{};
    bool _hasOffset = false;
};

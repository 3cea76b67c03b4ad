#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking along +z from its transform's position, turned about z by the
// transform's z rotation. It shows the objects whose layer is in its culling mask.
// Screen points are pixels with the origin at the bottom left; their z is the distance from the camera.
class Camera : public Behaviour {
    SMASHWALL_COMPONENT(Camera)
  public:
    float orthographicSize = 5; // half the view's height in world units
    Color backgroundColor = Color::Rgb(0x203040);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = ~0; // one bit per object layer
    float depth = 0;      // cameras draw in ascending depth

    // A scale cue for scenes that place sprites in depth (a ring of avatars turning about the vertical
    // axis): things at `cueDistance` in front of the camera are drawn at their orthographic size,
    // farther ones smaller and nearer ones larger, and positions are drawn towards the view's centre.
    bool perspectiveCue = false;
    float cueDistance = 10;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    static Camera* main();
    static const std::vector<Camera*>& allCameras(); // enabled cameras, in the order they were enabled

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float pixelsPerUnit() const; // screen pixels per world unit at the view plane
    bool IsLayerVisible(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const; // viewport: 0..1 across the screen
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The scale at which a point at world depth z is drawn (1 without the perspective cue).
    float DepthScale(float worldZ) const;

    void OnEnable() override;
    void OnDisable() override;
};

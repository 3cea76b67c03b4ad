/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport.
 * WorldToScreenPoint subtracts the camera's position, undoes its z rotation, scales to pixels and
 * moves the origin to the screen's centre; ScreenToWorldPoint runs the same steps backwards. The
 * viewport conversions go through screen pixels. The list holds plain pointers, so OnDisable must
 * run before a camera goes away.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/system/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace {
std::vector<Camera*> g_cameras;
StaticReset::Entry g_reset([] { g_cameras.clear(); });

struct View {
    Vector3 position;
    float cos, sin;
};
View ViewOf(const Camera& c) {
    float a = c.transform().eulerAngles().z * Mathf::Deg2Rad;
    return {c.transform().position(), std::cos(a), std::sin(a)};
}
} // namespace

Camera* Camera::main() {
    for (Camera* c : g_cameras)
        if (c->CompareTag("MainCamera")) return c;
    return g_cameras.empty() ? nullptr : g_cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return g_cameras; }

void Camera::OnEnable() {
    // The search keeps a camera that is enabled twice from being listed twice.
    if (std::find(g_cameras.begin(), g_cameras.end(), this) == g_cameras.end()) g_cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(g_cameras, this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }
// The lower bound avoids division by zero. A height of 1000 pixels and a size of 5 give 100 pixels
// per unit.
float Camera::pixelsPerUnit() const { return pixelHeight() / (2 * std::max(orthographicSize, 1e-6f)); }

float Camera::DepthScale(float worldZ) const {
    if (!perspectiveCue) return 1;
    // Points at or behind the camera are treated as 0.01 in front, so the scale stays finite and
    // keeps its sign. With cueDistance 10, a point 20 away is drawn at 0.5.
    float d = std::max(worldZ - transform().position().z, 0.01f);
    return cueDistance / d;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    View v = ViewOf(*this);
    Vector3 d = world - v.position;
    float vx = d.x * v.cos + d.y * v.sin;
    float vy = -d.x * v.sin + d.y * v.cos;
    float k = pixelsPerUnit() * DepthScale(world.z);
    return {pixelWidth() / 2.0f + vx * k, pixelHeight() / 2.0f + vy * k, d.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    View v = ViewOf(*this);
    // World depth comes first because the scale depends on it.
    float z = v.position.z + screen.z;
    float k = pixelsPerUnit() * DepthScale(z);
    float vx = (screen.x - pixelWidth() / 2.0f) / k;
    float vy = (screen.y - pixelHeight() / 2.0f) / k;
    return {v.position.x + vx * v.cos - vy * v.sin, v.position.y + vx * v.sin + vy * v.cos, z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

/*
 * Turns the wall's x into a share of its track, publishes it on each physics step and enables the
 * matching face. Start must have sorted the faces first, because FixedUpdate uses the share as an
 * index into that order.
 */
#include "wall/WallFaceChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "wall/Wall.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace {
StaticReset::Entry g_reset([] { WallFaceChanger::OnNormalizedWallPositionChange.Clear(); });
} // namespace

bool WallFaceChanger::NameLess(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast matters: tolower is undefined for negative char values other than EOF.
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb;
    }
    // On a shared beginning the shorter name comes first. Digits compare as characters, so
    // "face10" sorts before "face2".
    if (a.size() != b.size()) return a.size() < b.size();
    for (size_t i = 0; i < n; ++i) {
        bool la = std::islower(static_cast<unsigned char>(a[i])) != 0;
        bool lb = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (la != lb) return la;
    }
    return false;
}

void WallFaceChanger::Start() {
    _wall = GetComponent<Wall>();
    _faces = GetComponentsInChildren<SpriteRenderer>();
    std::stable_sort(_faces.begin(), _faces.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return NameLess(a->name(), b->name()); });
    // Descending order puts the last name at index 0, the face for MinX. The name that sorts first
    // ends up at the back and is dropped: a, b, c becomes c, b.
    std::reverse(_faces.begin(), _faces.end());
    if (!_faces.empty()) _faces.pop_back();
    _prevFace = -1;
}

void WallFaceChanger::FixedUpdate() {
    if (!_wall) return;
    float range = _wall->MaxX() - _wall->MinX;
    float p = range != 0 ? (_wall->x() - _wall->MinX) / range : 0;
    int n = int(_faces.size());
    // Rounding up keeps index 0 for MinX itself: with 5 faces, p = 0.6 gives ceil(2.4) = 3 and p =
    // 0.01 gives 1. The clamp covers a wall that stepped slightly past either end.
    int i = std::max(0, std::min(int(std::ceil(p * float(n - 1))), n - 1));
    OnNormalizedWallPositionChange.Raise(p);
    if (n == 0 || i == _prevFace) return;
    Log::Message("_faces.Length " + std::to_string(n));
    Log::Message("_prevFace " + std::to_string(_prevFace));
    Log::Message("i " + std::to_string(i));
    if (_prevFace != -1) _faces[size_t(_prevFace)]->SetEnabled(false);
    _faces[size_t(i)]->SetEnabled(true);
    _prevFace = i;
}

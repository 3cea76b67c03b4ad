/*
 * Turns each transform's local position, Euler angles and scale into matrices, and uses those to
 * convert points and directions between local and world space. Setters only store local values and
 * raise a version; the matrices are rebuilt at the next read, when the version they were built for
 * no longer matches. World values are derived by walking up the parent chain, so the world setters
 * first convert their argument into the parent's terms. Parent and child links are kept by
 * GameObject, which the hierarchy methods go through.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <cstring>

using Matrix = Transform::Matrix;

Matrix Matrix::Identity() { return Matrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {}}; }

Vector3 Matrix::ApplyDirection(Vector3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

Vector3 Matrix::Apply(Vector3 p) const { return ApplyDirection(p) + t; }

// The product applies `o` first, then this one, which is why World() puts the parent on the left.
Matrix Matrix::operator*(const Matrix& o) const {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = Apply(o.t);
    return r;
}

Matrix Matrix::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Matrix r{};
    // The identity returned here also drops the translation, so under such a parent SetPosition
    // stores the world position unchanged as the local one.
    if (std::fabs(det) < 1e-12f) return Identity(); // a zero scale has no inverse
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoes the translation in the inverted axes. With scale 2 and t.x = 4, the inverse has scale
    // 0.5 and t.x = -2, so 6 goes back to 3 - 2 = 1.
    r.t = -r.ApplyDirection(t);
    return r;
}

const Matrix& Transform::Local() const {
    // `_localVersion` starts at the largest value and `_version` at 0, so the first call builds
    // the matrix.
    if (_localVersion == _version) return _local;
    // Compared bit for bit: -0 and +0 give rotations that differ in the sign of zeros.
    if (!_rotationKnown || std::memcmp(&_rotationEuler, &_localEuler, sizeof(Vector3)) != 0) {
        float x = _localEuler.x * Mathf::Deg2Rad, y = _localEuler.y * Mathf::Deg2Rad,
              z = _localEuler.z * Mathf::Deg2Rad;
        float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
              sz = std::sin(z);
        // R = Ry * Rx * Rz
        float r[3][3] = {{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
                         {cx * sz, cx * cz, -sx},
                         {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}};
        std::memcpy(_rotation, r, sizeof r);
        _rotationEuler = _localEuler;
        _rotationKnown = true;
    }
    const float(&r)[3][3] = _rotation;
    Matrix mtx{};
    for (int i = 0; i < 3; ++i) {
        // Scaling the columns, not the rows, makes scale act along the object's own axes before
        // the rotation turns them.
        mtx.m[i][0] = r[i][0] * _localScale.x;
        mtx.m[i][1] = r[i][1] * _localScale.y;
        mtx.m[i][2] = r[i][2] * _localScale.z;
    }
    mtx.t = _localPosition;
    _local = mtx;
    _localVersion = _version;
    return _local;
}

// The reference points into this transform's cache or, for a root, its local matrix, and a later
// call may overwrite it; WorldMatrix() hands out a copy.
const Matrix& Transform::World(unsigned long& version) const {
    Transform* p = parent();
    if (!p) {
        version = _version;
        return Local();
    }
    unsigned long above;
    const Matrix& pm = p->World(above);
    version = _version + above; // as version(): the sum grows whenever anything on the chain moves
    // The epoch is needed because sums can coincide after a change of parent: version 2 under a
    // parent at 3 gives 5, and so does a new parent at 3 with a different matrix.
    if (_worldVersion != version || _worldEpoch != s_hierarchyEpoch) {
        _world = pm * Local();
        _worldVersion = version;
        _worldEpoch = s_hierarchyEpoch;
    }
    return _world;
}

// Only the parent's matrix matters here: an object's own rotation and scale do not move its
// origin.
Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 pos) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

Vector3 Transform::eulerAngles() const {
    Transform* p = parent();
    return p ? p->eulerAngles() + _localEuler : _localEuler;
}

// Inverse of the sum in eulerAngles(): under a parent at 30 degrees, asking for 90 stores 60.
void Transform::SetEulerAngles(Vector3 e) {
    Transform* p = parent();
    SetLocalEulerAngles(p ? e - p->eulerAngles() : e);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }

Vector3 Transform::TransformDirection(Vector3 d) const {
    Matrix w = WorldMatrix();
    Vector3 s = lossyScale();
    // Dividing by the scale first cancels the one inside the matrix: at scale 2 without rotation,
    // x = 3 becomes 1.5 and then 3 again. An axis of zero scale gives 0 instead of a division by
    // zero.
    Vector3 r =
        w.ApplyDirection({s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0});
    // Restores the length of `d`, which scales and rotations mixed along the chain can still
    // alter.
    return r.normalized() * d.magnitude();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent())
        t = t->parent();
    return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _gameObject->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return int(_gameObject->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& c = _gameObject->children();
    return index >= 0 && index < int(c.size()) ? &c[size_t(index)]->transform : nullptr;
}

// Each step takes the first direct child with exactly that name and never backtracks: if two
// children are called "arm", "arm/bat" looks only in the first. An empty path returns this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* c : cur->_gameObject->children())
            if (c->name == part) {
                next = &c->transform;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// The walk starts at this transform, so it counts as a child of itself; a null `other` gives
// false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

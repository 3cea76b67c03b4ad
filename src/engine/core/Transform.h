#pragma once
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

class GameObject;

// Position, rotation (Euler degrees, applied z, then x, then y) and scale, local to the parent.
class Transform {
  public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Touch();
    }
    Vector3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 e) {
        _localEuler = e;
        Touch();
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Touch();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    // World rotation, summed along the parent chain (exact for rotations about one axis).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 localDir) const; // rotation only
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDelta) { SetLocalEulerAngles(_localEuler + eulerDelta); }
    // The object's right (+x) and up (+y) axes in the world.
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    Vector3 up() const { return TransformDirection({0, 1, 0}); }

    inline Transform* parent() const; // defined with GameObject
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by a path of names ("arm/bat"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    // Grows whenever this transform or one above it may have moved; lets caches notice.
    unsigned long version() const {
        const Transform* p = parent();
        if (!p) return _version;
        // The chain above is summed again only after some transform moved or a parent changed.
        if (_aboveMoves != s_moves || _aboveEpoch != s_hierarchyEpoch) {
            _above = p->version();
            _aboveMoves = s_moves;
            _aboveEpoch = s_hierarchyEpoch;
        }
        return _version + _above;
    }

    struct Matrix {
        float m[3][3]; // rotation and scale
        Vector3 t;
        Vector3 Apply(Vector3 p) const;
        Vector3 ApplyDirection(Vector3 d) const;
        Matrix operator*(const Matrix& o) const;
        Matrix Inverse() const;
        static Matrix Identity();
    };
    Matrix LocalMatrix() const { return Local(); }
    Matrix WorldMatrix() const {
        unsigned long v;
        return World(v);
    }
    // Some object's parent changed: the remembered world matrices are no longer to be trusted.
    static void HierarchyChanged() { ++s_hierarchyEpoch; }
    // Grows with every such change; with version() it tells whether a world matrix can have changed.
    static unsigned long hierarchyEpoch() { return s_hierarchyEpoch; }

  private:
    void Touch() {
        ++_version;
        ++s_moves;
    }
    // The matrices, remembered until this transform (or, for the world one, one above it) moves.
    const Matrix& Local() const;
    const Matrix& World(unsigned long& version) const;
    mutable Matrix _local{};
    mutable Matrix _world{};
    mutable unsigned long _localVersion = ~0ul;
    mutable unsigned long _worldVersion = ~0ul;
    mutable unsigned long _worldEpoch = ~0ul;
    // The rotation part of Local() for the angles last seen, since most moves do not turn.
    mutable float _rotation[3][3]{};
    mutable Vector3 _rotationEuler{};
    mutable bool _rotationKnown = false;
    // version() of the parent, as of the move count and hierarchy epoch it was summed at.
    mutable unsigned long _above = 0;
    mutable unsigned long _aboveMoves = ~0ul;
    mutable unsigned long _aboveEpoch = ~0ul;
    static inline unsigned long s_hierarchyEpoch = 0;
    static inline unsigned long s_moves = 0; // grows with every Touch of any transform
    GameObject* _gameObject;
    Vector3 _localPosition{};
    Vector3 _localEuler{};
    Vector3 _localScale{1, 1, 1};
    unsigned long _version = 0;
};

// parent() is defined with GameObject: a file that includes only Transform still gets it.
#include "engine/core/GameObject.h"

/*
 * On an explosion, moves the wall to MaxX and triggers its animator's reset. Wall's next moving
 * physics step then finds itself at the start line, clears its arrival flag and advances again.
 */
#include "wall/WallResetPositionOnExplode.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "wall/Wall.h"
#include "wall/WallExploder.h"

void WallResetPositionOnExplode::Awake() {
    _wall = GetComponent<Wall>();
    _rigidbody = GetComponent<Rigidbody2D>();
    _animator = GetComponent<Animator>();
}

void WallResetPositionOnExplode::OnEnable() {
    _subs.Add(WallExploder::OnExplode, [this] { ResetPosition(); });
}

void WallResetPositionOnExplode::OnDisable() { _subs.Clear(); }

void WallResetPositionOnExplode::ResetPosition() {
    if (!_wall) return;
    // Wall::x() reads the body when there is one, so the body has to be moved, not the transform.
    // The height is kept.
    if (_rigidbody) {
        _rigidbody->SetPosition({_wall->MaxX(), _rigidbody->position().y});
    } else {
        Vector3 p = transform().position();
        transform().SetPosition({_wall->MaxX(), p.y, p.z});
    }
    if (_animator) _animator->SetTrigger("reset_wall");
}

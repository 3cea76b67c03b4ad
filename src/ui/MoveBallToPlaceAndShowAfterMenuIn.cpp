/*
 * Waits for two signals, then scales the ball's parent with the menu and moves it so that the ball
 * covers the centre of Target. One signal is the menu's arrival; the other is the canvas shrink
 * or, with IsAfterBanner, the push above the banner. The animator starts after the move.
 */
#include "ui/MoveBallToPlaceAndShowAfterMenuIn.h"

#include "app/MenuInAnimationDone.h"
#include "engine/animation/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/PushAboveBanner.h"
#include "ui/ShrinkCanvasUntilFullyVisible.h"

void MoveBallToPlaceAndShowAfterMenuIn::OnEnable() {
    if (Menu) {
        if (auto* shrink = Menu->GetComponent<ShrinkCanvasUntilFullyVisible>())
            _subs.Add(shrink->OnInstanceCanvasShrinkDone, [this](float f) { MoveToTarget(f); });
        if (auto* menuIn = Menu->GetComponent<MenuInAnimationDone>())
            _subs.Add(menuIn->OnInstanceDone, [this] { MoveToTarget(); });
    }
    if (IsAfterBanner) _subs.Add(PushAboveBanner::OnPushedAboveBanner, [this] { MoveToTarget(); });
}

void MoveBallToPlaceAndShowAfterMenuIn::OnDisable() { _subs.Clear(); }

// With IsAfterBanner this only records the factor, since the banner's event makes the counted
// call.
void MoveBallToPlaceAndShowAfterMenuIn::MoveToTarget(float shrinkFactor) {
    _shrinkFactor = shrinkFactor;
    if (!IsAfterBanner) MoveToTarget();
}

void MoveBallToPlaceAndShowAfterMenuIn::MoveToTarget() {
    // Both the menu's arrival and the layout must be over.
    if (++_callCount < 2) return;
    Transform* ball = &transform();
    Transform* parent = ball->parent();
    if (parent && Target && PlayerCam) {
        Vector3 s = parent->localScale();
        parent->SetLocalScale({s.x * _shrinkFactor, s.y * _shrinkFactor, s.z});
        Vector3 screen = Target->GetScreenCorners()[0];
        Vector3 corner2 = Target->GetScreenCorners()[2];
        // Corners 0 and 2 are opposite: (100, 40) and (180, 120) give (140, 80).
        Vector3 centre{(screen.x + corner2.x) / 2, (screen.y + corner2.y) / 2, 0};
        Vector3 world = PlayerCam->ScreenToWorldPoint(centre);
        // Taken after the scaling, which shifts the ball relative to its parent. With the parent
        // at (0, 0), the ball at (1, 2) and the slot at (3, 4), the offset is (-1, -2), so the
        // parent goes to (2, 2) and the ball lands on the slot.
        Vector3 offset = parent->position() - ball->position();
        parent->SetPosition({world.x + offset.x, world.y + offset.y, parent->position().z});
    }
    // Comes after the move because followers copy the ball's final x and y; they keep their own z.
    for (GameObject* f : Followers) {
        if (!f) continue;
        Vector3 fs = f->transform.localScale();
        f->transform.SetLocalScale({fs.x * _shrinkFactor, fs.y * _shrinkFactor, fs.z * _shrinkFactor});
        Vector3 p = ball->position();
        f->transform.SetPosition({p.x, p.y, f->transform.position().z});
    }
    if (Animator) Animator->SetEnabled(true);
}

void MoveBallToPlaceAndShowAfterMenuIn::RemapReferences(const CloneMap& map) {
    map.Remap(Target);
    map.Remap(PlayerCam);
    map.Remap(Animator);
    map.Remap(Menu);
    for (GameObject*& f : Followers)
        map.Remap(f);
}

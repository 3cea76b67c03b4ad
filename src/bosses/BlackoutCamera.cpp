/*
 * Swaps the camera's culling mask for a darker one while a blackout lasts. Blackout's static start
 * and stop events drive it: the start triggers an animation and a delayed mask change, the stop
 * cancels that change and puts the saved mask back.
 */
#include "bosses/BlackoutCamera.h"

#include "bosses/Blackout.h"
#include "engine/animation/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/render/Camera.h"
#include "engine/time/Coroutine.h"

void BlackoutCamera::Awake() {
    _camera = GetComponent<::Camera>();
    _animator = GetComponent<Animator>();
    // Saved already here, so that a stop that comes before the first darkening has a mask to
    // restore.
    if (_camera) _normalCullingMask = _camera->cullingMask;
}

void BlackoutCamera::OnEnable() {
    _subs.Add(Blackout::OnBlackoutStart, [this] { StartBlackout(); });
    _subs.Add(Blackout::OnBlackoutStop, [this] { StopBlackout(); });
}

void BlackoutCamera::OnDisable() { _subs.Clear(); }

void BlackoutCamera::StartBlackout() {
    if (_animator) _animator->SetTrigger("blackout");
    StartCoroutine(DarkenAfterFade());
}

Coroutine BlackoutCamera::DarkenAfterFade() {
    // The curtain falls first; then only the dark layers are drawn.
    co_await WaitForSeconds{0.2f};
    if (!_camera) co_return;
    // Read again just before it is replaced, so that a mask changed since Awake is the one that
    // comes back.
    _normalCullingMask = _camera->cullingMask;
    if (BlackoutValues) _camera->cullingMask = BlackoutValues->cullingMask;
}

void BlackoutCamera::StopBlackout() {
    StopAllCoroutines(); // a curtain still falling must not darken the lit field
    if (_camera) _camera->cullingMask = _normalCullingMask;
    if (_animator) _animator->SetTrigger("light");
}

void BlackoutCamera::RemapReferences(const CloneMap& map) { map.Remap(BlackoutValues); }

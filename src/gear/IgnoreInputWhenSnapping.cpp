/*
 * Switches touch reading off when a camera ease starts and on again when a snap ends. The two
 * events work as a pair: an ease that no snap follows leaves input off.
 */
#include "gear/IgnoreInputWhenSnapping.h"

#include "camera/PanningOnlyCamera.h"
#include "engine/core/GameObject.h"
#include "gear/CircleSnapper.h"
#include "gear/StoreInputHandler.h"

void IgnoreInputWhenSnapping::OnEnable() {
    _subs.Add(PanningOnlyCamera::OnEaseStart, [this](GameObject* o) { IgnoreInput(o); });
    _subs.Add(CircleSnapper::OnSnapEnd, [this](CircleSnapper* s, float a) { AllowInput(s, a); });
}

void IgnoreInputWhenSnapping::OnDisable() { _subs.Clear(); }

// Events that arrive before this lookup are ignored by the null checks below.
void IgnoreInputWhenSnapping::Start() { _inputHandler = GetComponent<StoreInputHandler>(); }

void IgnoreInputWhenSnapping::IgnoreInput(GameObject*) {
    if (_inputHandler) _inputHandler->ReadInput = false;
}

void IgnoreInputWhenSnapping::AllowInput(CircleSnapper*, float) {
    if (_inputHandler) _inputHandler->ReadInput = true;
}

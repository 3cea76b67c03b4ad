/*
 * Disables the image in Awake and enables it when any canvas reports its shrink done, since the
 * event it listens to is the static one.
 */
#include "ui/ShowImageOnShrinkDone.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/ShrinkCanvasUntilFullyVisible.h"

void ShowImageOnShrinkDone::Awake() {
    if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
}

void ShowImageOnShrinkDone::OnEnable() {
    _subs.Add(ShrinkCanvasUntilFullyVisible::OnCanvasShrinkDone, [this](float) {
        if (auto* image = GetComponent<Image>()) image->SetEnabled(true);
    });
}

void ShowImageOnShrinkDone::OnDisable() { _subs.Clear(); }

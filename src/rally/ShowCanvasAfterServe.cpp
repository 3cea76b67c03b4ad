/*
 * Disables the canvas in Awake and enables it at a serve. Only the canvas is switched, so the
 * object itself stays active.
 */
#include "rally/ShowCanvasAfterServe.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "rally/Player.h"

void ShowCanvasAfterServe::Awake() {
    _canvas = GetComponent<Canvas>();
    if (_canvas) _canvas->SetEnabled(false);
}

void ShowCanvasAfterServe::OnEnable() {
    _subs.Add(Player::OnServe, [this] {
        if (_canvas) _canvas->SetEnabled(true);
    });
}

void ShowCanvasAfterServe::OnDisable() { _subs.Clear(); }

#include "ui/BlockInputWhileShown.h"

#include "engine/core/GameObject.h"
#include "rally/InputHandler.h"

void BlockInputWhileShown::OnEnable() {
    if (InputHandler) InputHandler->IngoreInput();
}

void BlockInputWhileShown::OnDisable() {
    // Going with the scene, the input may be gone already.
    if (InputHandler && !gameObject()->isDestroyed()) InputHandler->ReadInput();
}

/*
 * Ties Input::Update to the frame's input step; an earlier query makes it a no-op.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

void InputSystem::OnInput() { Input::Update(); }

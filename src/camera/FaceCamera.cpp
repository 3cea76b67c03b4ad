/*
 * Undoes at each LateUpdate whatever rotation its parents have passed on.
 */
#include "camera/FaceCamera.h"

#include "engine/core/GameObject.h"

void FaceCamera::LateUpdate() { transform().SetEulerAngles({0, 0, 0}); }

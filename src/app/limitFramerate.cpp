/*
 * Sets the application-wide target frame rate once, in Awake, and does not restore it.
 */
#include "app/limitFramerate.h"

#include "engine/render/Application.h"

void limitFramerate::Awake() { Application::targetFrameRate = 60; }

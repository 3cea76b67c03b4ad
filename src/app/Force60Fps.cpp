/*
 * Sets the application's target frame rate once, when the component starts.
 */
#include "app/Force60Fps.h"

#include "engine/render/Application.h"

void Force60Fps::Start() { Application::targetFrameRate = 60; }

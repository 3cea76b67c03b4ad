/*
 * Logs an error that names its object at start, and leaves the object active.
 */
#include "app/DisableBeforeBuild.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

void DisableBeforeBuild::Start() { Log::Error("DISABLE [" + gameObject()->name + "] BEFORE BUILDING!"); }

/*
 * Sends the active scene's name as an event at Start.
 */
#include "services/AnalyticsSceneLoaded.h"

#include "engine/core/SceneManager.h"
#include "services/EventReporter.h"

void AnalyticsSceneLoaded::Start() { EventReporter::ReportEvent(SceneManager::ActiveSceneName()); }

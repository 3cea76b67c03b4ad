#include "services/ScoresHttpWorker.h"

// No scores server in the browser build (see BrowserOnlineGamesService.cpp): nothing is ever sent.
bool ScoresHttpWorker::Submit(Request, Done) { return false; }
int ScoresHttpWorker::Outstanding() { return 0; }
void ScoresHttpWorker::KeepPace(std::chrono::microseconds) {}
void ScoresHttpWorker::Finish(std::chrono::milliseconds) {}

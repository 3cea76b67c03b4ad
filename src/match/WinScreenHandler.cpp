/*
 * Collects new-record events in two statics, which outlive the component so that a later scene can
 * read them, and starts the delayed fade to that scene.
 */
#include "match/WinScreenHandler.h"

#include "app/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "scoring/Score.h"

namespace {
StaticReset::Entry g_reset([] {
    WinScreenHandler::NewHighScore = 0;
    WinScreenHandler::TimeScope = TimeScope::Today;
});
} // namespace

// The name must match the one ShowWinScreen passes to Invoke.
WinScreenHandler::WinScreenHandler() { RegisterInvoke("LoadWinScene", &WinScreenHandler::LoadWinScene); }

void WinScreenHandler::OnEnable() {
    // HandleNewHighScore only ever raises the scope, so without this a wider one from the previous
    // game would stick.
    TimeScope = ::TimeScope::Today;
    _subs.Add(Score::OnNewHighScore, [this](int oldRecord, int newRecord, ::TimeScope scope) {
        HandleNewHighScore(oldRecord, newRecord, scope);
    });
}

void WinScreenHandler::OnDisable() { _subs.Clear(); }

void WinScreenHandler::HandleNewHighScore(int /*oldRecord*/, int newRecord, ::TimeScope timeScope) {
    NewHighScore = newRecord;
    if (TimeScope < timeScope) TimeScope = timeScope;
}

void WinScreenHandler::ShowWinScreen() {
    // Nothing here lowers the flag again, so a repeated call cannot schedule a second load.
    if (_showingWinScreen) return;
    _showingWinScreen = true;
    if (FadeOutObj) FadeOutObj->SetActive(true);
    Invoke("LoadWinScene", WinSceneDelay);
}

void WinScreenHandler::LoadWinScene() {
    if (SceneLoader) SceneLoader->FadeOutToScene("winner");
}

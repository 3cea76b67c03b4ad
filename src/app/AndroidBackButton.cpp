/*
 * Checks for the Escape key each frame and picks an outcome from the DoQuit and DoPause flags. The
 * pause and resume events keep _blockPause in step, so the key does not click the pause button
 * again during a pause.
 */
#include "app/AndroidBackButton.h"

#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/system/Log.h"

void AndroidBackButton::OnEnable() {
    _subs.Add(PauseButton::OnPauseClick, [this] { _blockPause = true; });
    _subs.Add(ResumeButton::OnResumeClick, [this] { _blockPause = false; });
}

void AndroidBackButton::OnDisable() { _subs.Clear(); }

void AndroidBackButton::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Log::Message("back button hit");
    // DoQuit wins when both flags are set. With neither set, the key leads to the splash scene,
    // with a fade if a SceneLoader is assigned and directly otherwise.
    if (DoQuit) {
        Application::Quit();
    } else if (!DoPause) {
        if (SceneLoader)
            SceneLoader->FadeOutToScene("splash");
        else
            SceneManager::LoadScene("splash");
    } else if (!_blockPause && PauseButton) {
        PauseButton->Click();
    }
}

void AndroidBackButton::RemapReferences(const CloneMap& map) {
    map.Remap(SceneLoader);
    map.Remap(PauseButton);
}

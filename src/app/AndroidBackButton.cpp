/*
 * Turns one press of the back key into at most one action, chosen in a fixed order: an open target
 * first, then quitting, pausing, the home button and finally the splash scene. The pause and
 * resume events maintain a flag that keeps the key from pausing twice.
 */
#include "app/AndroidBackButton.h"

#include "app/BackKeyTarget.h"
#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/system/Log.h"
#include "engine/ui/Selectable.h"

void AndroidBackButton::OnEnable() {
    _subs.Add(PauseButton::OnPauseClick, [this] { _blockPause = true; });
    _subs.Add(ResumeButton::OnResumeClick, [this] { _blockPause = false; });
}

void AndroidBackButton::OnDisable() { _subs.Clear(); }

void AndroidBackButton::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Log::Message("back button hit");
    // The pause menu is a target too: a second back press resumes.
    if (BackKeyTarget::PressTopmost()) return;
    // DoQuit wins if both flags are set.
    if (DoQuit) {
        Application::Quit();
    } else if (DoPause) {
        // Only while the pause button shows: not over the game-over panel or the revive offer.
        if (!_blockPause && PauseButton && PauseButton->shown())
            PauseButton->Click();
        else
            BackKeyTarget::PressIfReachable(HomeButton);
    } else if (HomeButton) {
        // A home button that cannot be reached now swallows the press; there is no fallback to the
        // splash scene.
        BackKeyTarget::PressIfReachable(HomeButton);
    } else if (SceneLoader) {
        SceneLoader->FadeOutToScene("splash");
    } else {
        SceneManager::LoadScene("splash");
    }
}

void AndroidBackButton::RemapReferences(const CloneMap& map) {
    map.Remap(SceneLoader);
    map.Remap(PauseButton);
    map.Remap(HomeButton);
}

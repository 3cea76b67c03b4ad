#pragma once
#include "engine/core/Behaviour.h"
#include "game/TimeScope.h"

class SceneLoader;

// In the single-player game: remembers the records the game beat and, when the character has cheered,
// fades to the new-record screen.
class WinScreenHandler : public Behaviour {
    SMASHWALL_COMPONENT(WinScreenHandler)
  public:
    static constexpr float WinSceneDelay = 1.2f;

    GameObject* FadeOutObj = nullptr;
    ::SceneLoader* SceneLoader = nullptr;
    bool _showingWinScreen = false;

    // The newest record value of the last game and the widest scope it beat; read by the "winner" scene.
    static inline int NewHighScore = 0;
    static inline ::TimeScope TimeScope = ::TimeScope::Today;

    WinScreenHandler();

    void ShowWinScreen();
    void HandleNewHighScore(int oldRecord, int newRecord, ::TimeScope timeScope);
    void LoadWinScene();

    void OnEnable() override;
    void OnDisable() override;
};

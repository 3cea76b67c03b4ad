#pragma once
#include "engine/core/Behaviour.h"

class SceneLoader;
class Text;

// Ends a point of a two-player match: after the miss, the next point or the winner screen.
class TwoPlayerMiss : public Behaviour {
    SMASHWALL_COMPONENT(TwoPlayerMiss)
  public:
    static constexpr float MissDelay = 0.5f; // Score stores the new points meanwhile

    int WinScore = 5;
    ::SceneLoader* SceneLoader = nullptr;
    Text* LoadingText = nullptr;

    TwoPlayerMiss();

    void MissHandler();
    void FadeOutToScene();

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"

#include <optional>

class PauseButton;
class SceneLoader;

// When the application goes to the background the game pauses itself; back after five minutes or more
// it returns to the start instead.
class GameResetAfterSuspend : public Behaviour {
    SMASHWALL_COMPONENT(GameResetAfterSuspend)
  public:
    static constexpr int FiveMinutes = 300; // seconds

    bool AlwaysReset = false;
    bool IsConsentScreen = false;
    ::SceneLoader* SceneLoader = nullptr;
    ::PauseButton* PauseButton = nullptr; // may be absent

    bool shouldPause() const { return _shouldPause; }
    bool isPaused() const { return _isPaused; }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Suspend();
    void Return();
    void Reset();

    bool _shouldPause = false;
    bool _isPaused = false;
    std::optional<DateTime> _suspendTime; // none until a suspension, and again once its return is handled
};

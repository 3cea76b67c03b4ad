#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// The leaderboard screen's error message, on its text element. When the games service can say what the
// player can do about the failure (a shared file this account may not write), the message says that.
class HighScoreErrorText : public Behaviour {
    SMASHWALL_COMPONENT(HighScoreErrorText)
  public:
    static constexpr const char* GenericErrorText =
        "could not load scores.\nplease check network availability\nand try again";
    static constexpr const char* IPhoneErrorText =
        "could not load scores.\nplease check network availability\nor log into GameCenter from\ndevice "
        "settings and try again.";
    // Names the games service this build signs in to.
    static std::string AndroidErrorText();

    void OnEnable() override;
    void Start() override;

  private:
    void ShowText();
};

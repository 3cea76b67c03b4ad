#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// The leaderboard screen's error message, on its text element.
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

    void Start() override;
};

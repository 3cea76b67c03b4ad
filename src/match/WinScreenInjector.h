#pragma once
#include "engine/core/Behaviour.h"
#include "game/TimeScope.h"

#include <string>

// On the new-record screen: writes the record and the scope it beat into the score text.
class WinScreenInjector : public Behaviour {
    SMASHWALL_COMPONENT(WinScreenInjector)
  public:
    static constexpr const char* ScoreTextTag = "score_text";
    static constexpr const char* ScoreTemplate = "{0} BEST: {1}";

    int _highScore = 0;

    static std::string ScopeString(TimeScope timeScope);

    void Start() override;
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/TimeScope.h"

class Button;
class Image;

// One of the leaderboard screen's scope buttons. Choosing a scope marks it and starts a load; every
// scope button is then unusable until a list arrives.
class TimeScopeBtn : public Behaviour {
    SMASHWALL_COMPONENT(TimeScopeBtn)
  public:
    using TimeScopeChangeAction = Event<::TimeScope>;
    // (timeScope): the player chose a scope.
    static inline TimeScopeChangeAction OnTimeScopeChange;

    // Scene data.
    ::TimeScope TimeScope = ::TimeScope::AllTime;
    ::Button* Button = nullptr;
    Image* SelectBar = nullptr;

    // The button's action.
    void Select();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Counts game scenes started; the count schedules ads, revive offers, backgrounds and missions.
class GameCounter : public Component {
    SMASHWALL_COMPONENT(GameCounter)
  public:
    static constexpr const char* GameCounterKey = "GameCountKey";

    // A game has started and the stored count is now `count`.
    static inline Event<int> OnGameCountIncr;

    static int GetGameCount();

    void Start() override;
};

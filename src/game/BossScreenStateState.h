/*
 * Gives the boss screen's five states their values and matching names; NotSet is a real, named
 * value, 4.
 */
#pragma once
#include "game/EnumNames.h"

// BossScreenState::State (BossScreenState declares `using State = BossScreenStateState;`).
enum class BossScreenStateState { Locked = 0, Ready = 1, Complete = 2, Reward = 3, NotSet = 4 };

template <> struct EnumNames<BossScreenStateState> {
    static constexpr std::array<std::string_view, 5> Names{"Locked", "Ready", "Complete", "Reward", "NotSet"};
};

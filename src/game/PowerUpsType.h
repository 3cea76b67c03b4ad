#pragma once
#include "game/EnumNames.h"

// PowerUps::Type (PowerUps declares `using Type = PowerUpsType;`). The names are part of settings keys.
enum class PowerUpsType { ExtraLife = 0, SuperBall = 1, ScoreX2 = 2, AllPowerUps = 3, None = 4 };

template <> struct EnumNames<PowerUpsType> {
    static constexpr std::array<std::string_view, 5> Names{"ExtraLife", "SuperBall", "ScoreX2", "AllPowerUps",
                                                           "None"};
};

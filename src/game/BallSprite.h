/*
 * Numbers four ball sprites from 0 and lists their names in the same order for lookup.
 */
#pragma once
#include "game/EnumNames.h"

enum class BallSprite { FreshSnow = 0, PinotNoir = 1, GarterSnake = 2, ClassicGold = 3 };

template <> struct EnumNames<BallSprite> {
    static constexpr std::array<std::string_view, 4> Names{"FreshSnow", "PinotNoir", "GarterSnake",
                                                           "ClassicGold"};
};

/*
 * Numbers twelve bat sprites from 0 and gives each its text name. A name's position must equal its
 * value, so a new entry goes into both lists together.
 */
#pragma once
#include "game/EnumNames.h"

enum class BatSprite {
    GameTime = 0,
    GoldenBoy = 1,
    StarSqueek = 2,
    DryBones = 3,
    NightsFury = 4,
    DarkScepter = 5,
    UnionJack = 6,
    InfiniteLove = 7,
    AbsoluteZero = 8,
    HardFocus = 9,
    TargetLock = 10,
    BlingKing = 11
};

template <> struct EnumNames<BatSprite> {
    static constexpr std::array<std::string_view, 12> Names{
        "GameTime",  "GoldenBoy",    "StarSqueek",   "DryBones",  "NightsFury", "DarkScepter",
        "UnionJack", "InfiniteLove", "AbsoluteZero", "HardFocus", "TargetLock", "BlingKing"};
};

/*
 * Pairs each avatar's number with its name text. The numbers run from 0 to 23 without gaps and the
 * name table keeps the same order, so the number is also the index: CountEdward is 5 and Names[5]
 * is "CountEdward".
 */
#pragma once
#include "game/EnumNames.h"

enum class PlayerAvatar {
    PlayerOne = 0,
    WhackBoy = 1,
    CalamityRodent = 2,
    EternalEzekiel = 3,
    EveningElf = 4,
    CountEdward = 5,
    AnarchyGirl = 6,
    CaptainFriendship = 7,
    EntropyAngel = 8,
    CoachCaleb = 9,
    WhackBorg = 10,
    OpulentOliver = 11,
    FluffyDog = 12,
    NinjaNeil = 13,
    PirateJack = 14,
    FiveEyes = 15,
    BuzzArmstrong = 16,
    JungleJumper = 17,
    LeroyB = 18,
    MummyMia = 19,
    PlayBoy = 20,
    FrankFooter = 21,
    ZeroErrors = 22,
    BananaEars = 23
};

template <> struct EnumNames<PlayerAvatar> {
    /* One entry per enumerator: a new avatar needs its name at the matching position and a larger
       array size. */
    static constexpr std::array<std::string_view, 24> Names{
        "PlayerOne",   "WhackBoy",      "CalamityRodent",    "EternalEzekiel", "EveningElf",
        "CountEdward", "AnarchyGirl",   "CaptainFriendship", "EntropyAngel",   "CoachCaleb",
        "WhackBorg",   "OpulentOliver", "FluffyDog",         "NinjaNeil",      "PirateJack",
        "FiveEyes",    "BuzzArmstrong", "JungleJumper",      "LeroyB",         "MummyMia",
        "PlayBoy",     "FrankFooter",   "ZeroErrors",        "BananaEars"};
};

/*
 * Checks that enumeration values and their names convert both ways, and pins the spelling and
 * numbering that stored data relies on. A template runs the same checks on each enumeration:
 * values to names, names back to values, then text and numbers that match nothing. The tests after
 * it compare exact names by index and make sure that avatars, balls and bats share no name.
 */
#include "game/BallSprite.h"
#include "game/BatSprite.h"
#include "game/Boss.h"
#include "game/BossScreenStateState.h"
#include "game/PlayerAvatar.h"
#include "game/PowerUpsType.h"
#include "game/TimeScope.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Expects the values to run from 0 to count - 1 without gaps, since E(0) must have a name and
// E(count) must be undefined.
template <NamedEnum E> void ExpectRoundTripAndUniqueNames(int count) {
    EXPECT_EQ(EnumCount<E>(), count);
    // The set holds views, not copies, so the names have to live in storage that outlasts it.
    std::set<std::string_view> names;
    for (E v : EnumValues<E>()) {
        std::string_view name = EnumName(v);
        EXPECT_FALSE(name.empty());
        // insert reports false for a name already present, which exposes two values with the same
        // name.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(ParseEnum<E>(name), v) << name;
        EXPECT_EQ(ToString(v), name);
    }
    // text that is no value's name, including near misses, is not found
    std::string first(EnumName(E(0)));
    // The lower-case form is a near miss only because the names contain capitals. Parsing is exact
    // about case and surrounding space, and does not accept a number in place of a name.
    std::string lower = first;
    for (char& c : lower)
        c = char(std::tolower(c));
    for (std::string text : {std::string(), lower, first + " ", " " + first, std::string("0"), first + "\n"})
        EXPECT_EQ(ParseEnum<E>(text), std::nullopt) << "'" << text << "'";
    // An undefined value prints as its number: TimeScope has 3 values, so TimeScope(3) gives "3".
    // EnumName gives an empty view for such a value instead.
    EXPECT_EQ(ToString(E(count)), std::to_string(count));
    EXPECT_EQ(EnumName(E(-1)), "");
    EXPECT_FALSE(IsDefined(E(count)));
}
} // namespace

// The counts are written out, so adding or removing a value fails here until its number is changed
// too.
TEST(EnumNamesTest, EveryEnumerationRoundTripsItsNames) {
    ExpectRoundTripAndUniqueNames<TimeScope>(3);
    ExpectRoundTripAndUniqueNames<PowerUpsType>(5);
    ExpectRoundTripAndUniqueNames<Boss>(8);
    ExpectRoundTripAndUniqueNames<BossScreenStateState>(5);
    ExpectRoundTripAndUniqueNames<PlayerAvatar>(24);
    ExpectRoundTripAndUniqueNames<BallSprite>(4);
    ExpectRoundTripAndUniqueNames<BatSprite>(12);
}

// The names are stored, so each value's spelling is pinned here.
TEST(EnumNamesTest, StoredNamesAreSpelledExactly) {
    EXPECT_EQ(ToString(TimeScope::AllTime), "AllTime");
    EXPECT_EQ(ToString(PowerUpsType::ScoreX2), "ScoreX2");
    EXPECT_EQ(ToString(PowerUpsType::None), "None");
    EXPECT_EQ(ToString(Boss::Cannon), "Cannon");
    EXPECT_EQ(ToString(BossScreenStateState::NotSet), "NotSet");
    EXPECT_EQ(ToString(BallSprite::GarterSnake), "GarterSnake");

    // The position in this list is the numeric value, so reordering the enumeration fails even if
    // every name survives.
    const char* avatars[] = {"PlayerOne",     "WhackBoy",     "CalamityRodent", "EternalEzekiel",
                             "EveningElf",    "CountEdward",  "AnarchyGirl",    "CaptainFriendship",
                             "EntropyAngel",  "CoachCaleb",   "WhackBorg",      "OpulentOliver",
                             "FluffyDog",     "NinjaNeil",    "PirateJack",     "FiveEyes",
                             "BuzzArmstrong", "JungleJumper", "LeroyB",         "MummyMia",
                             "PlayBoy",       "FrankFooter",  "ZeroErrors",     "BananaEars"};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(EnumName(PlayerAvatar(i)), avatars[i]) << i;
    const char* bats[] = {"GameTime",     "GoldenBoy",   "StarSqueek", "DryBones",
                          "NightsFury",   "DarkScepter", "UnionJack",  "InfiniteLove",
                          "AbsoluteZero", "HardFocus",   "TargetLock", "BlingKing"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(EnumName(BatSprite(i)), bats[i]) << i;
    // The last values are checked by identifier as well, tying the enumerator itself to its
    // number.
    EXPECT_EQ(int(PlayerAvatar::BananaEars), 23);
    EXPECT_EQ(int(BatSprite::BlingKing), 11);
}

// Avatar, ball and bat flags share one key space in the store.
TEST(EnumNamesTest, GearNamesNeverCollide) {
    // One set serves all three loops and is never cleared, so a ball named like an avatar fails to
    // insert. All 24 + 4 + 12 = 40 names must differ.
    std::set<std::string_view> names;
    for (auto v : EnumValues<PlayerAvatar>())
        EXPECT_TRUE(names.insert(EnumName(v)).second);
    for (auto v : EnumValues<BallSprite>())
        EXPECT_TRUE(names.insert(EnumName(v)).second);
    for (auto v : EnumValues<BatSprite>())
        EXPECT_TRUE(names.insert(EnumName(v)).second);
}

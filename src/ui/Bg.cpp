/*
 * Decides which background stays active. Awake fixes the level from the total score, and on each
 * game count an object compares its own Type with the one due and deactivates itself on a
 * mismatch. An object marked OnForTest stays on and tells the others to go off.
 */
#include "ui/Bg.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "scoring/GameCounter.h"
#include "scoring/LevelsMap.h"
#include "scoring/TotalScoreCounter.h"

class BgReset {
  public:
    static void Reset() { Bg::OnTesting.Clear(); }
};

namespace {
StaticReset::Entry g_reset([] { BgReset::Reset(); });

// C++ remainders keep the dividend's sign: -1 with n 5 gives -1, then 4 after the shift, a valid
// index.
int PositiveMod(int a, int n) { return ((a % n) + n) % n; }
} // namespace

// Level 1 takes index 0, and level 6 wraps back to it.
Bg::BgType Bg::GetCurrBgTypeFromLevel(int level) {
    return BgTypeValues[size_t(PositiveMod(level - 1, int(BgTypeValues.size())))];
}

// The cycle is 5 * 3 = 15 games: counts 0 to 2 give BrinGreen, 7 gives 7 / 3 = 2, RedChina, and 15
// starts over.
Bg::BgType Bg::GetCurrBgTypeInLoop(int count) {
    int cycle = int(BgTypeValues.size()) * NumOfTurnsPerBg;
    return BgTypeValues[size_t(PositiveMod(count, cycle) / NumOfTurnsPerBg)];
}

const char* Bg::Name(BgType type) {
    switch (type) {
    case BgType::BrinGreen:
        return "BrinGreen";
    case BgType::OuterSpace:
        return "OuterSpace";
    case BgType::RedChina:
        return "RedChina";
    case BgType::BlueCastle:
        return "BlueCastle";
    case BgType::PurpleCity:
        return "PurpleCity";
    }
    return "";
}

void Bg::Awake() {
    _level = LevelsMap::GetLevelNum(TotalScoreCounter::GetTotalScore());
    _isMaxLevel = LevelsMap::IsMaxLevel(_level);
}

void Bg::OnEnable() {
    _subs.Add(GameCounter::OnGameCountIncr, [this](int count) { HandleGameCount(count); });
    _subs.Add(OnTesting, [this] { TurnOffUnlessTest(); });
}

void Bg::OnDisable() { _subs.Clear(); }

void Bg::Start() {
    if (OnForTest) OnTesting.Raise();
}

void Bg::HandleGameCount(int count) {
    BgType current = _isMaxLevel ? GetCurrBgTypeInLoop(count) : GetCurrBgTypeFromLevel(_level);
    if (Type != current) TurnOffUnlessTest();
}

void Bg::TurnOffUnlessTest() {
    if (!OnForTest) gameObject()->SetActive(false);
}

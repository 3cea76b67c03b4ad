#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscriptions.h"

#include <array>

// One of the game scene's backgrounds: the one for the player's level stays, the others switch off at
// the start of the game. At the top level the backgrounds take turns, three games each.
class Bg : public Behaviour {
    SMASHWALL_COMPONENT(Bg)
  public:
    enum class BgType { BrinGreen = 0, OuterSpace = 1, RedChina = 2, BlueCastle = 3, PurpleCity = 4 };
    using Testing = Event<>;

    static constexpr std::array<BgType, 5> BgTypeValues{
        BgType::BrinGreen, BgType::OuterSpace, BgType::RedChina, BgType::BlueCastle, BgType::PurpleCity};
    static constexpr int NumOfTurnsPerBg = 3;

    // Scene data.
    BgType Type = BgType::BrinGreen;
    bool OnForTest = false;

    static BgType GetCurrBgTypeFromLevel(int level);
    static BgType GetCurrBgTypeInLoop(int count);
    static const char* Name(BgType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void HandleGameCount(int count);
    void TurnOffUnlessTest();

    static inline Testing OnTesting;

    int _level = 1;
    bool _isMaxLevel = false;
    EventSubscriptions _subs;

    friend class BgReset;
};

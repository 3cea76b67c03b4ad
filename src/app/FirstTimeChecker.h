#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Marks the game as opened; the very first launch raises OnFirstTime once.
class FirstTimeChecker : public Behaviour {
    SMASHWALL_COMPONENT(FirstTimeChecker)
  public:
    static constexpr const char* UserDidOpen = "firstTimeKey";

    static inline Event<> OnFirstTime;

    static bool IsNotFirstTime();

    void Start() override;
};

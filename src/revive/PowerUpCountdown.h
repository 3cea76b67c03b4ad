#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/time/DateTime.h"

#include <string>

class SceneLoader;
class Text;

// The active power-up's time left, "hh:mm:ss" after `Prefix` and never more than 23:59:59; at zero the
// game goes home.
class PowerUpCountdown : public Behaviour {
    SMASHWALL_COMPONENT(PowerUpCountdown)
  public:
    static constexpr int64_t Lifetime = 24 * DateTime::TicksPerHour;

    // Scene data.
    std::string Prefix;
    ::SceneLoader* SceneLoader = nullptr;

    PowerUpCountdown();

    static std::string Format(int64_t ticks); // "hh:mm:ss", whole hours of the span, seconds rounded up

    int64_t timeLeftTicks() const { return _timeLeft; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Begin(DateTime startTime);
    void Tick();

    Text* _text = nullptr;
    DateTime _startTime;
    int64_t _timeLeft = 0;
    bool _firstTick = true;
    EventSubscriptions _subs;
};

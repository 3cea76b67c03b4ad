#include "revive/PowerUpCountdown.h"

#include "app/SceneLoader.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "revive/PowerUps.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* TickName = "Tick";
constexpr int64_t Second = DateTime::TicksPerSecond;
} // namespace

PowerUpCountdown::PowerUpCountdown() { RegisterInvoke(TickName, &PowerUpCountdown::Tick); }

std::string PowerUpCountdown::Format(int64_t ticks) {
    // Whole seconds, rounded up: while any time is left the display never reads 00:00:00.
    int64_t s = ticks > 0 ? (ticks + Second - 1) / Second : 0;
    char buf[32];
    // Hours are not wrapped into days, so the full Lifetime reads 24:00:00.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buf;
}

void PowerUpCountdown::Awake() { _text = GetComponent<Text>(); }

void PowerUpCountdown::OnEnable() {
    _subs.Add(PowerUps::OnPowerUpActive, [this](PowerUps::Type, DateTime startTime) { Begin(startTime); });
}

void PowerUpCountdown::OnDisable() { _subs.Clear(); }

void PowerUpCountdown::Begin(DateTime startTime) {
    _startTime = startTime;
    _timeLeft = (startTime.AddTicks(Lifetime) - DeviceClock::Now());
    _firstTick = true;
    // A second event must replace the running tick, or two would count down together.
    CancelInvoke(TickName);
    InvokeRepeating(TickName, 0, 1);
}

void PowerUpCountdown::Tick() {
    // The tick at once shows the time left as it is; only later ticks count a second down.
    if (!_firstTick) _timeLeft -= Second;
    _firstTick = false;
    int64_t trueLeft = _startTime.AddTicks(Lifetime) - DeviceClock::Now();
    if (trueLeft < Second || _timeLeft > trueLeft + 10 * Second) _timeLeft = trueLeft;
    if (_timeLeft <= 0) {
        CancelInvoke(TickName);
        _timeLeft = 0;
        if (SceneLoader) SceneLoader->SlowFadeOutToScene("splash");
        return;
    }
    // A grant made this very moment has a whole day left, which would read 24:00:00.
    if (_text) _text->SetText(Prefix + Format(std::min(_timeLeft, Lifetime - Second)));
}

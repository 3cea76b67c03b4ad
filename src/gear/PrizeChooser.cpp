/*
 * Draws one prize from the locked gear on Start and announces it through the bat or ball event.
 * Nothing is unlocked here; that is left to the listeners. Listeners must therefore be subscribed
 * before Start runs, as the draw is not repeated.
 */
#include "gear/PrizeChooser.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "gear/GearLocker.h"

namespace {
StaticReset::Entry g_reset([] {
    PrizeChooser::OnBatChoosen.Clear();
    PrizeChooser::OnBallChoosen.Clear();
});
} // namespace

void PrizeChooser::Start() {
    std::vector<BatSprite> bats = GearLocker::LockedBats();
    std::vector<BallSprite> balls = GearLocker::LockedBalls();
    bool bat;
    // The coin is tossed only when both kinds remain. With no bats and four balls, bat becomes
    // false and a ball is drawn.
    if (!bats.empty() && !balls.empty())
        bat = Random::value() < 0.5f;
    else
        bat = !bats.empty();
    if (bat)
        ChooseBat(bats);
    else if (!balls.empty())
        ChooseBall(balls);
    else
        Log::Warning("PrizeChooser: nothing left to win");
}

// The list must not be empty, which ChooseBall checks first. Three balls give an index of 0, 1 or
// 2.
BallSprite PrizeChooser::GetRandomBall(const std::vector<BallSprite>& lockedBalls) {
    return lockedBalls[size_t(Random::Range(0, int(lockedBalls.size())))];
}

BatSprite PrizeChooser::GetRandomBat(const std::vector<BatSprite>& lockedBats) {
    return lockedBats[size_t(Random::Range(0, int(lockedBats.size())))];
}

void PrizeChooser::ChooseBat(const std::vector<BatSprite>& lockedBats) {
    if (lockedBats.empty()) return;
    BatSprite bat = GetRandomBat(lockedBats);
    OnBatChoosen.Raise(bat);
    Log::Message("ChooseBat: " + ToString(bat));
}

void PrizeChooser::ChooseBall(const std::vector<BallSprite>& lockedBalls) {
    if (lockedBalls.empty()) return;
    Vector3 p = transform().localPosition();
    // The chooser moves to the ball height before the event, so listeners already find it in
    // place.
    transform().SetLocalPosition({p.x, BallPrizeHeight, p.z});
    BallSprite ball = GetRandomBall(lockedBalls);
    OnBallChoosen.Raise(ball);
    Log::Message("ChooseBall: " + ToString(ball));
}

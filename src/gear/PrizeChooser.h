#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/BallSprite.h"
#include "game/BatSprite.h"

#include <vector>

// In the prize machine: draws the prize among the locked balls and bats on its first frame; an even
// chance of either kind while both remain, then every locked item of the kind alike.
class PrizeChooser : public Behaviour {
    SMASHWALL_COMPONENT(PrizeChooser)
  public:
    using BatChoosenAction = Event<BatSprite>;
    using BallChoosenAction = Event<BallSprite>;
    static inline BatChoosenAction OnBatChoosen;
    static inline BallChoosenAction OnBallChoosen;

    static constexpr float BallPrizeHeight = -9; // local height of the chooser when the prize is a ball

    void ChooseBall(const std::vector<BallSprite>& lockedBalls);
    static void ChooseBat(const std::vector<BatSprite>& lockedBats);
    static BallSprite GetRandomBall(const std::vector<BallSprite>& lockedBalls);
    static BatSprite GetRandomBat(const std::vector<BatSprite>& lockedBats);

    void Start() override;
};

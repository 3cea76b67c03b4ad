#include "scoring/BottomSmashChecker.h"

#include "engine/core/CloneRemap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "rally/IsJumping.h"
#include "rally/IsWhackingInAir.h"

namespace {
StaticReset::Entry g_reset([] {
    BottomSmashChecker::OnBottomSmash.Clear();
    BottomSmashChecker::OnNormalSmash.Clear();
});

// The ball's centre of mass: its body is a circle about its own position.
float BallCentreY(Transform* ball) {
    if (auto* body = ball->gameObject()->GetComponent<Rigidbody2D>()) return body->position().y;
    return ball->position().y;
}

// Below the feet in the character's own frame: a character hung upside down (player two of a match)
// smashes from above with the ball higher than its feet.
bool BelowFeet(const Transform& feet, Transform* ball) {
    float below = feet.position().y - BallCentreY(ball);
    return feet.lossyScale().y < 0 ? below < 0 : below > 0;
}
} // namespace

void BottomSmashChecker::OnEnable() {
    _subs.Add(IsWhackingInAir::OnHitBallInAir, [this](Transform* ball) { CheckPosition(ball); });
    _subs.Add(IsJumping::OnHitBallInAir, [this](Transform* ball) { CheckPosition(ball); });
}

void BottomSmashChecker::OnDisable() { _subs.Clear(); }

void BottomSmashChecker::CheckPosition(Transform* ball) {
    bool bottomSmash = FireForTest || (PlayerBottom && ball && BelowFeet(*PlayerBottom, ball));
    if (bottomSmash) {
        Log::Message("OnBottomSmash");
        OnBottomSmash.Raise();
    } else {
        OnNormalSmash.Raise();
    }
}

void BottomSmashChecker::RemapReferences(const CloneMap& map) { RemapTransform(map, PlayerBottom); }

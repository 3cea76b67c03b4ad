/*
 * Checks how a hit is sorted into a bottom smash, a normal smash or neither, by where the ball is
 * relative to the feet. Build sets up the scene and subscribes to both events of the checker, Hit
 * plays one kind of contact, and the recorded event words are then compared with the expected
 * ones.
 */
#include "scoring/BottomSmashChecker.h"
#include "support/SmashTestScene.h"

#include <string>

namespace {

class SmashCheck : public SmashTestScene {
  protected:
    std::vector<std::string> events;
    void Build(bool fireForTest = false) {
        Options o;
        o.wall = DefaultWall();
        BuildScene(o);
        // The checker exists only once BuildScene has run, so the flag can't be set earlier.
        texts.smashChecker->FireForTest = fireForTest;
        _subs.Add(BottomSmashChecker::OnBottomSmash, [this] { events.push_back("bottom"); });
        _subs.Add(BottomSmashChecker::OnNormalSmash, [this] { events.push_back("normal"); });
    }
    // Declared after the vector its handlers fill, so it is destroyed before it.
    EventSubscriptions _subs;
};

TEST_F(SmashCheck, AnInAirHitIsABottomSmashOnlyWithTheBallStrictlyBelowTheFeet) {
    struct Case {
        const char* name;
        HitKind hit;
        const char* event; // nullptr: none
    } cases[] = {
        {"jumping, ball below the feet", HitKind::JumpFromAbove, "bottom"},
        {"air swing, ball below the feet", HitKind::AirWhackFromAbove, "bottom"},
        {"ball exactly level with the feet", HitKind::JumpLevel, "normal"},
        {"ball above the feet", HitKind::JumpFromBelow, "normal"},
        {"on the ground: not tested", HitKind::Ground, nullptr},
        {"not classified: not tested", HitKind::Unclassified, nullptr},
    };
    Build();
    for (const Case& c : cases) {
        events.clear();
        log.Clear();
        // Puts the ball back in the same place, so that no case starts from where the previous hit
        // left it.
        ParkBall({0, 1.5f});
        Hit(c.hit);
        std::vector<std::string> expected;
        if (c.event) expected.push_back(c.event);
        EXPECT_EQ(events, expected) << c.name;
        EXPECT_EQ(log.Count("OnBottomSmash"), c.event && std::string(c.event) == "bottom" ? 1 : 0) << c.name;
    }
}

TEST_F(SmashCheck, ACharacterHungUpsideDownSmashesFromAboveInItsOwnFrame) {
    Build();
    // A y scale of -1 swaps the outcomes: JumpFromBelow is now the bottom smash and JumpFromAbove
    // the normal one. A level ball stays normal, because neither side of the comparison includes
    // equality.
    feet->transform.SetLocalScale({1, -1, 1}); // as player two of a match, feet to the ceiling
    for (auto [hit, event] :
         {std::pair{HitKind::JumpFromBelow, "bottom"}, std::pair{HitKind::JumpFromAbove, "normal"},
          std::pair{HitKind::JumpLevel, "normal"}}) {
        events.clear();
        ParkBall({0, 1.5f});
        Hit(hit);
        EXPECT_EQ(events, std::vector<std::string>{event}) << event;
    }
}

TEST_F(SmashCheck, FireForTestCountsEveryInAirHit) {
    Build(true);
    Hit(HitKind::JumpFromBelow);
    // The flag overrides only the position test. A ground hit still raises nothing, so two hits
    // leave one event.
    Hit(HitKind::Ground);
    EXPECT_EQ(events, std::vector<std::string>{"bottom"});
}

} // namespace

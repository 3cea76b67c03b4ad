/*
 * Explosions are run on a wall with a chosen number of lives, and the events raised as lives run
 * out are recorded. Build subscribes after the scene exists, and ExplodeOnce then calls the
 * exploder directly, with no ball in flight. Each test compares the recorded lives and bosses with
 * which objects are still in the world.
 */
#include "wall/WallDestroyer.h"
#include "support/SmashTestScene.h"

namespace {

class WallLives : public SmashTestScene {
  protected:
    std::vector<int> lostLives;
    std::vector<Boss> destroyed;

    void Build(int lifes, bool ignoreEvent) {
        Options o;
        o.wall = DefaultWall();
        o.wall.lifes = lifes;
        o.wall.boss = Boss::Hungry;
        o.wall.ignoreEvent = ignoreEvent;
        o.withBonusTexts = false;
        BuildScene(o);
        _subs.Add(WallDestroyer::OnWallLostLife, [this](int l) { lostLives.push_back(l); });
        _subs.Add(WallDestroyer::OnBossDestroyed, [this](Boss b) { destroyed.push_back(b); });
    }
    // An explosion of the explodable wall, moved off its start line first so the reset shows.
    void ExplodeOnce() {
        wall.wall->StartMoving(1, nullptr);
        Frames(3);
        // An explosion leaves the wall not explodable, so each round enables it again first.
        wall.exploder->EnableExploding();
        wall.exploder->Explode(ballCollider);
    }
    EventSubscriptions _subs;
};

TEST_F(WallLives, TheLastLifeReportsTheBossAndRemovesTheDestroyer) {
    Build(3, false);
    ExplodeOnce();
    ExplodeOnce();
    EXPECT_EQ(lostLives, (std::vector<int>{2, 1}));
    EXPECT_TRUE(destroyed.empty());
    EXPECT_FLOAT_EQ(WallX(), 6) << "the first explosions only reset the wall";
    ASSERT_TRUE(wall.object->activeInHierarchy());

    ExplodeOnce();
    EXPECT_EQ(lostLives, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(destroyed, (std::vector<Boss>{Boss::Hungry}));
    EXPECT_EQ(world->Find("Wall"), nullptr) << "the destroyer's object is gone";
}

TEST_F(WallLives, IgnoreEventEndsTheLastLifeSilently) {
    Build(1, true);
    ExplodeOnce();
    // The count from 1 to 0 is still reported; ignoreEvent holds back just the boss event, not the
    // removal.
    EXPECT_EQ(lostLives, (std::vector<int>{0}));
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(world->Find("Wall"), nullptr);
}

TEST_F(WallLives, EveryDestroyerCountsEveryExplosion) {
    Build(2, false);
    GameObject* other = nullptr;
    world->Build([&] {
        other = world->CreateObject("BossPart");
        other->AddComponent<WallDestroyer>()->Boss = Boss::Cerberus; // one life
    });
    // One explosion takes the wall from 2 lives to 1 and the part from 1 to 0, so Cerberus alone
    // is reported here; the next takes the wall to 0.
    ExplodeOnce();
    EXPECT_EQ(destroyed, (std::vector<Boss>{Boss::Cerberus}));
    EXPECT_EQ(world->Find("BossPart"), nullptr);
    EXPECT_NE(world->Find("Wall"), nullptr);
    ExplodeOnce();
    EXPECT_EQ(destroyed, (std::vector<Boss>{Boss::Cerberus, Boss::Hungry}));
}

} // namespace

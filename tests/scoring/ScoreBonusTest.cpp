/*
 * Checks what each kind of hit pays and what the bonus text says about it. The fixture builds a
 * fresh scene for each combination of power-up and hits, Hit plays them, and the awards collected
 * by the shared scene are compared with the text and its animation state. Awards and texts are
 * separate results: boss levels and an explodable wall change or suppress the text while the
 * points are still paid.
 */
#include "bosses/BossLevel.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "scoring/DisableSuperlativeText.h"
#include "scoring/SuperlativeShower.h"
#include "support/SmashTestScene.h"

#include <string>

namespace {

class Bonuses : public SmashTestScene {
  protected:
    void Build(std::optional<PowerUps::Type> powerUp = std::nullopt) {
        Options o;
        o.wall = DefaultWall();
        o.powerUp = powerUp;
        BuildScene(o);
    }
    // Gives a case a scene free of the previous one's combo and power-up. The old world is
    // destroyed before the static state is reset, so that its teardown can't disturb the state the
    // new world starts with. The recorded awards must be emptied too, as they live in the fixture
    // and not in the world.
    void Rebuild(std::optional<PowerUps::Type> powerUp) {
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        awards.clear();
        bonusAwards.clear();
        Build(powerUp);
    }
    std::string BonusText() const { return texts.bonus->GetComponent<Text>()->text; }
    // The animator changes state when a frame runs, so a test has to advance one frame after the
    // hit before it asks.
    bool BonusTextShowing() const {
        return texts.bonus->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("show");
    }
};

using H = HitKind;

TEST_F(Bonuses, AwardsPerHitWithAndWithoutDoubledPoints) {
    // A run of smashes pays 10, 20, 30 and 40 and then stays at 40, as the six in a row show. A
    // ground hit pays 2 and any other hit 1, and both end the run, so the next smash pays 10
    // again.
    struct Case {
        const char* name;
        std::vector<HitKind> hits;
        std::vector<int> awards; // without doubled points; doubled they are twice as much
    } cases[] = {
        {"four smashes, a normal hit, a smash",
         {H::JumpFromAbove, H::JumpFromAbove, H::JumpFromAbove, H::JumpFromAbove, H::Unclassified,
          H::JumpFromAbove},
         {10, 20, 30, 40, 1, 10}},
        {"six smashes in a row",
         {H::JumpFromAbove, H::AirWhackFromAbove, H::JumpFromAbove, H::JumpFromAbove, H::AirWhackFromAbove,
          H::JumpFromAbove},
         {10, 20, 30, 40, 40, 40}},
        {"an in-air hit from below ends a run of two",
         {H::JumpFromAbove, H::JumpFromAbove, H::JumpFromBelow, H::JumpFromAbove},
         {10, 20, 1, 10}},
        {"ground hits and a level in-air hit", {H::Ground, H::JumpLevel, H::Ground}, {2, 1, 2}},
    };
    // nullopt builds the scene without a power-up manager, while None has a manager with nothing
    // active; both must pay the plain amounts. Only ScoreX2 and AllPowerUps double them.
    const std::optional<PowerUps::Type> powerUps[] = {std::nullopt, PowerUps::Type::None,
                                                      PowerUps::Type::SuperBall, PowerUps::Type::ScoreX2,
                                                      PowerUps::Type::AllPowerUps};
    for (const Case& c : cases) {
        for (auto powerUp : powerUps) {
            Rebuild(powerUp);
            const bool doubled = powerUp == PowerUps::Type::ScoreX2 || powerUp == PowerUps::Type::AllPowerUps;
            std::vector<int> expected = c.awards;
            for (int& a : expected)
                a *= doubled ? 2 : 1;
            for (HitKind h : c.hits) {
                Hit(h);
                Frames(1);
            }
            EXPECT_EQ(awards, expected)
                << c.name << ", power-up " << (powerUp ? ToString(*powerUp) : std::string("manager absent"));
        }
    }
}

TEST_F(Bonuses, TheBonusTextNamesTheAmountOutsideBossLevels) {
    struct Case {
        std::optional<PowerUps::Type> powerUp;
        bool bossLevel;
        HitKind hit;
        const char* text;
        int award;
    } cases[] = {
        {std::nullopt, false, H::JumpFromAbove, "+10 Top Smash!", 10},
        {PowerUps::Type::ScoreX2, false, H::JumpFromAbove, "+20 Top Smash!", 20},
        {std::nullopt, false, H::Ground, "+2 Ground Hit!", 2},
        {std::nullopt, true, H::Ground, "Ground Hit!", 2},
        {std::nullopt, true, H::JumpFromAbove, "Top Smash!", 10},
    };
    for (const Case& c : cases) {
        Rebuild(c.powerUp);
        // Raised after Rebuild, because only the newly built text can hear it and the reset of
        // static state would undo an earlier call.
        if (c.bossLevel) BossLevel::OnIsBossLevel.Raise();
        ASSERT_FALSE(BonusTextShowing());
        Hit(c.hit);
        EXPECT_EQ(BonusText(), c.text);
        EXPECT_EQ(awards, std::vector<int>{c.award}) << c.text;
        Frames(1);
        EXPECT_TRUE(BonusTextShowing()) << c.text;
    }
    // The combo's own names, on the text.
    Rebuild(PowerUps::Type::ScoreX2);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Hit(H::JumpFromAbove);
        seen.push_back(BonusText());
    }
    // The fourth and fifth smash read the same, since both the name and the amount stop growing at
    // four: 40 doubled is 80.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"+20 Top Smash!", "+40 Double Top Smash!", "+60 Triple Top Smash!",
                                        "+80 SUPER TOP SMASH!", "+80 SUPER TOP SMASH!"}));
}

TEST_F(Bonuses, WhileTheWallCanExplodeBonusesArePaidWithoutTextUntilThePraiseIsDismissed) {
    Build();
    wall.exploder->EnableExploding();
    // Once the wall can explode the bonus text is blocked, but the ground hit below must still pay
    // its 2 points.
    EXPECT_FALSE(texts.bonus->showBonus());
    Hit(H::Ground);
    Frames(1);
    EXPECT_EQ(awards, std::vector<int>{2});
    EXPECT_EQ(BonusText(), "");
    EXPECT_FALSE(BonusTextShowing());

    // Dismissing a word of praise lets bonus texts show again.
    texts.superlatives->Texts[0]->SetActive(true);
    // Dismissing the praise lifts the block. The smash that follows is the first of a run, hence
    // +10.
    texts.superlatives->Texts[0]->GetComponent<DisableSuperlativeText>()->DisableNow();
    EXPECT_TRUE(texts.bonus->showBonus());
    Hit(H::JumpFromAbove);
    Frames(1);
    EXPECT_EQ(BonusText(), "+10 Top Smash!");
    EXPECT_TRUE(BonusTextShowing());
}

TEST_F(Bonuses, ARevivedBallsRelaunchEarnsTheNormalAwardAndEndsTheRun) {
    for (auto powerUp :
         {std::optional<PowerUps::Type>{}, std::optional<PowerUps::Type>{PowerUps::Type::ScoreX2}}) {
        Rebuild(powerUp);
        const int x = powerUp ? 2 : 1;
        Hit(H::JumpFromAbove);
        Hit(H::JumpFromAbove);
        ball->BallRevive(); // reported like a hit, classified neither way
        Hit(H::JumpFromAbove);
        // The relaunch pays 1 and breaks the run, so the smash after it starts again at 10. With
        // doubled points the list is 20, 40, 2, 20.
        EXPECT_EQ(awards, (std::vector<int>{10 * x, 20 * x, 1 * x, 10 * x}));
        // Three hits and the relaunch make four: the ball's own counter goes on where the smash
        // run is cut off.
        EXPECT_EQ(ball->whackComboCounter(), 4);
    }
}

} // namespace

/*
 * Builds a fresh smash scene for each row of a table and compares the badge image's enabled flag
 * with it: on for ScoreX2 and AllPowerUps, off for the other four, one of which has no power-up
 * set at all.
 */
#include "scoring/ShowIfScoreX2.h"
#include "engine/ui/Image.h"
#include "support/SmashTestScene.h"

namespace {

class ScoreX2Badge : public SmashTestScene {};

TEST_F(ScoreX2Badge, ShowsWhenTheScenesPowerUpDoublesThePoints) {
    struct Case {
        std::optional<PowerUps::Type> powerUp;
        bool shown;
    } cases[] = {{std::nullopt, false},
                 {PowerUps::Type::None, false},
                 {PowerUps::Type::SuperBall, false},
                 {PowerUps::Type::ExtraLife, false},
                 {PowerUps::Type::ScoreX2, true},
                 {PowerUps::Type::AllPowerUps, true}};
    for (const Case& c : cases) {
        // The old world goes before the statics are reset, so no case starts with the power-up
        // left by the one before.
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        Options o;
        o.wall = DefaultWall();
        o.powerUp = c.powerUp;
        BuildScene(o);
        auto* image = texts.scoreX2Badge->GetComponent<Image>();
        EXPECT_EQ(image->enabled(), c.shown) << (c.powerUp ? ToString(*c.powerUp) : "no manager");
        // Never switched off again.
        if (c.shown) {
            powerUps->SetCurrPowerUp(PowerUps::Type::None, DateTime());
            EXPECT_TRUE(image->enabled());
        }
    }
}

} // namespace

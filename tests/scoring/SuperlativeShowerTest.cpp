/*
 * Sets off wall explosions in a built scene and looks at which praise or boss texts are active
 * afterwards. The fixture also counts OnDisableSuperlative, so a test can check both that a text
 * went away and that this was announced exactly once.
 */
#include "scoring/SuperlativeShower.h"
#include "bosses/BossLevel.h"
#include "scoring/DisableSuperlativeText.h"
#include "scoring/Score.h"
#include "scoring/TextHider.h"
#include "support/SmashTestScene.h"

#include <set>
#include <string>

namespace {

class Praise : public SmashTestScene {
  protected:
    int dismissals = 0;
    void SetUp() override {
        Options o;
        o.wall = DefaultWall();
        BuildScene(o);
        _subs.Add(DisableSuperlativeText::OnDisableSuperlative, [this] { ++dismissals; });
    }
    void Explosion() {
        // This call also puts away a praise still on show, so explosions in a row leave one text
        // and not a pile of them.
        wall.exploder->EnableExploding();
        wall.exploder->Explode(ballCollider);
    }
    std::vector<GameObject*> Shown() const {
        std::vector<GameObject*> out;
        for (GameObject* t : texts.superlatives->Texts)
            if (t->activeSelf()) out.push_back(t);
        if (texts.bossText->activeSelf()) out.push_back(texts.bossText);
        return out;
    }
    EventSubscriptions _subs;
};

TEST_F(Praise, EachExplosionShowsOneRandomWord) {
    EXPECT_TRUE(Shown().empty());
    std::set<std::string> words;
    for (int i = 0; i < 40; ++i) {
        Explosion();
        auto shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0], texts.bossText);
        words.insert(shown[0]->name);
        Frames(1);
    }
    // A loose bound for 40 draws, so the test does not hang on one particular random sequence.
    EXPECT_GE(words.size(), 4u) << "chosen at random among " << texts.superlatives->Texts.size();
}

TEST_F(Praise, TheBossAlertTakesThePlaceOfPraiseOnce) {
    BossLevel::OnWillShowBossAfterExplode.Raise();
    Explosion();
    EXPECT_EQ(Shown(), std::vector<GameObject*>{texts.bossText});
    Explosion();
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0], texts.bossText) << "praise again at the next explosion";
}

TEST_F(Praise, APraiseIsPutAwayByItsAnimationOrWhenTheWallCanExplodeTextsHideOrTheGameEnds) {
    const std::function<void()> dismissers[] = {
        [] {}, // its own animation, after a while
        [this] { wall.exploder->EnableExploding(); },
        [] { TextHider::HideTexts(); },
        [] { Score::OnGameOver.Raise(12, false); },
    };
    int i = 0;
    for (const auto& dismiss : dismissers) {
        Explosion();
        Frames(1);
        ASSERT_EQ(Shown().size(), 1u);
        dismissals = 0;
        dismiss();
        // Only the first case needs time, as its dismisser does nothing and the animation has to
        // end. The others must work within the call itself: no frame runs between them and the
        // checks.
        if (i == 0) RunFor(2.0f);
        EXPECT_TRUE(Shown().empty()) << "dismisser " << i;
        EXPECT_EQ(dismissals, 1) << "dismisser " << i;
        EXPECT_TRUE(texts.bonus->showBonus()) << "bonus texts may show again";
        ++i;
    }
    // Not shown, a praise hears nothing.
    dismissals = 0;
    TextHider::HideTexts();
    EXPECT_EQ(dismissals, 0);
}

} // namespace
